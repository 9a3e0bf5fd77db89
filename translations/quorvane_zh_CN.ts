<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Archive</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>There is nothing to search for.</source>
        <translation>没有要搜索的内容。</translation>
    </message>
    <message>
        <source>There is no lesson %1 in the archive.</source>
        <translation>存档中没有第 %1 节课。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>A date is written as yyyy-MM-dd, 2024-09-30 for example.</source>
        <translation>日期格式为 yyyy-MM-dd，例如 2024-09-30。</translation>
    </message>
    <message>
        <source>Lesson %1 is removed from the archive.</source>
        <translation>第 %1 节课已从存档中删除。</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>意外的参数：%1</translation>
    </message>
    <message>
        <source>Give one of --lessons, --export-lesson, --search, --attendance and --forget-lesson at a time.</source>
        <translation>--lessons、--export-lesson、--search、--attendance 和 --forget-lesson 每次只能指定一个。</translation>
    </message>
    <message>
        <source>Say where to write with --to.</source>
        <translation>请用 --to 指定写入位置。</translation>
    </message>
    <message>
        <source>%1 is no lesson number.</source>
        <translation>%1 不是课程编号。</translation>
    </message>
    <message>
        <source>Lesson %1 is being recorded now.</source>
        <translation>第 %1 节课正在记录中。</translation>
    </message>
    <message>
        <source>the file cannot be switched to write-ahead logging</source>
        <translation>无法将文件切换为预写日志模式</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>The lesson archive %1 cannot be opened: %2</source>
        <translation>无法打开课程存档 %1：%2</translation>
    </message>
    <message>
        <source>The lesson archive %1 was written by a newer version of the program (layout %2; this one knows %3). It is left as it is: nothing is read from it or written to it.</source>
        <translation>课程存档 %1 由较新版本的程序写入（结构 %2；本程序只认识 %3）。存档保持原样：不从中读取，也不向其写入。</translation>
    </message>
    <message>
        <source>something other than a file is in its place</source>
        <translation>该位置上不是文件</translation>
    </message>
    <message>
        <source>it is no database</source>
        <translation>它不是数据库</translation>
    </message>
    <message>
        <source>the database&apos;s own check fails</source>
        <translation>数据库自检失败</translation>
    </message>
    <message>
        <source>it is damaged and cannot be moved aside</source>
        <translation>它已损坏，且无法移到一旁</translation>
    </message>
    <message>
        <source>the lesson&apos;s lock %1 cannot be taken</source>
        <translation>无法获取课程锁 %1</translation>
    </message>
    <message>
        <source>The lesson archive cannot keep up with the lesson (the disk is too slow); the rest of the lesson is not archived.</source>
        <translation>课程存档跟不上课堂进度（磁盘太慢）；本节课余下的内容不再存档。</translation>
    </message>
    <message>
        <source>The lesson archive %1 cannot be written: %2</source>
        <translation>无法写入课程存档 %1：%2</translation>
    </message>
    <message>
        <source>There is no lesson of %1 in the archive.</source>
        <translation>存档中没有 %1 的课。</translation>
    </message>
    <message>
        <source>Its courses: %1.</source>
        <translation>存档中的课程：%1。</translation>
    </message>
</context>
<context>
    <name>Attendance</name>
    <message>
        <source>First name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>出席</translation>
    </message>
    <message>
        <source>First online</source>
        <translation>首次上线</translation>
    </message>
    <message>
        <source>Last online</source>
        <translation>最后在线</translation>
    </message>
    <message>
        <source>Minutes online</source>
        <translation>在线分钟数</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Arrived late</source>
        <translation>迟到</translation>
    </message>
    <message>
        <source>Left early</source>
        <translation>早退</translation>
    </message>
</context>
<context>
    <name>AttendanceController</name>
    <message>
        <source>Save Attendance...</source>
        <translation>保存考勤记录...</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The attendance report could not be saved: %1</source>
        <translation>无法保存考勤报告：%1</translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
</context>
<context>
    <name>ChatColors</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>深青色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>亮绿色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫红色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>美钞绿</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>奶油色</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>中灰色</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>滚动条</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>桌面背景</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>活动标题栏</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>非活动标题栏</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>窗口边框</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>菜单文字</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>窗口文字</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>标题栏文字</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>活动边框</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>非活动边框</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>应用程序工作区</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>突出显示</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>突出显示文字</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>按钮表面</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>按钮阴影</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>灰色文字</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>按钮文字</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>非活动标题栏文字</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>按钮高光</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>提示文字</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>提示背景</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>热跟踪项</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>活动标题栏渐变</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>非活动标题栏渐变</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>菜单突出显示</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>菜单栏</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Can not Send Empty message!</source>
        <translation>不能发送空消息！</translation>
    </message>
    <message>
        <source>To use the Audio function,please go to %1 download Microsoft Speech API!</source>
        <translation>要使用朗读功能，请前往 %1 下载 Microsoft Speech API！</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Do you want to save the transcript?</source>
        <translation>是否保存聊天记录？</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>查找...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>查找上一个</translation>
    </message>
</context>
<context>
    <name>ChatMessages</name>
    <message>
        <source>[Audio from %1 %2 in private]</source>
        <translation>[来自 %1 %2 的语音（私聊）]</translation>
    </message>
    <message>
        <source>[Audio from %1 %2]</source>
        <translation>[来自 %1 %2 的语音]</translation>
    </message>
    <message>
        <source>[%1 %2 in private]</source>
        <translation>[%1 %2（私聊）]</translation>
    </message>
    <message>
        <source>[%1 %2]</source>
        <translation>[%1 %2]</translation>
    </message>
    <message>
        <source>[Audio %1 %2 to %3 in private]</source>
        <translation>[语音 %1 %2 对 %3（私聊）]</translation>
    </message>
    <message>
        <source>[%1 %2 to %3 in private]</source>
        <translation>[%1 %2 对 %3（私聊）]</translation>
    </message>
</context>
<context>
    <name>ChatPage</name>
    <message>
        <source>Instant Message</source>
        <translation>即时消息</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>朗读</translation>
    </message>
    <message>
        <source>TO:</source>
        <translation>发给：</translation>
    </message>
    <message>
        <source>Send (Ctrl+S)</source>
        <translation>发送 (Ctrl+S)</translation>
    </message>
</context>
<context>
    <name>ClassSession</name>
    <message>
        <source>Connecting to the name server...</source>
        <translation>正在连接名称服务器……</translation>
    </message>
    <message>
        <source>Error:No Name Server found. Please use Configuration Tool to specify a Name Server!</source>
        <translation>错误：找不到名称服务器。请使用配置工具指定名称服务器！</translation>
    </message>
    <message>
        <source>System Error</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>Lost Network Connection! Please check your network and restart the tool.</source>
        <translation>网络连接已断开！请检查网络，然后重新启动本程序。</translation>
    </message>
    <message>
        <source>Dropped an over-long message from the server.</source>
        <translation>已丢弃服务器发来的一条过长消息。</translation>
    </message>
    <message>
        <source>Last msg by: %1 %2</source>
        <translation>最后发言：%1 %2</translation>
    </message>
    <message>
        <source>Connecting to the communication server...</source>
        <translation>正在连接通信服务器……</translation>
    </message>
    <message>
        <source>No Communication Server found. Please contact Administrator.</source>
        <translation>找不到通信服务器，请联系管理员。</translation>
    </message>
    <message>
        <source>Connecting to the image server...</source>
        <translation>正在连接图片服务器……</translation>
    </message>
    <message>
        <source>No Image Server found. Please contact Administrator.</source>
        <translation>找不到图片服务器，请联系管理员。</translation>
    </message>
</context>
<context>
    <name>ClassTally</name>
    <message>
        <source>; %1 of %2 online</source>
        <translation>；%2 人中 %1 人在线</translation>
    </message>
    <message>
        <source>Poll: Yes %1, No %2, no answer %3</source>
        <translation>投票：是 %1，否 %2，未回答 %3</translation>
    </message>
</context>
<context>
    <name>ClassroomPage</name>
    <message>
        <source>Happy</source>
        <translation>开心</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>难过</translation>
    </message>
    <message>
        <source>Winking</source>
        <translation>眨眼</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>哭泣</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ClassroomSettings</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>“%1”不是有效的布尔值</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Read the name server&apos;s address from FILE instead of config_teacher.ini; the face pictures are then kept in the folder of FILE.</source>
        <extracomment>FILE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>从 FILE 而不是 config_teacher.ini 读取名称服务器的地址；此时表情图片保存在 FILE 所在的文件夹中。</translation>
    </message>
    <message>
        <source>Append every line exchanged with the servers and the messenger to FILE, with a time stamp; passwords are shown as ***.</source>
        <extracomment>FILE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>将与服务器和即时通讯软件交换的每一行内容连同时间戳追加写入 FILE；密码显示为 ***。</translation>
    </message>
    <message>
        <source>Show the program in the language CODE (de or zh_CN, for example; en for English) instead of the desktop&apos;s language.</source>
        <extracomment>CODE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>以 CODE 指定的语言（例如 de 或 zh_CN；en 表示英语）显示程序，而不使用桌面的语言。</translation>
    </message>
    <message>
        <source>The teacher&apos;s client of a networked virtual classroom.</source>
        <translation>网络虚拟教室的教师客户端。</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>无法识别的参数：%1</translation>
    </message>
    <message>
        <source>Open the settings: the name server, the classroom&apos;s character set, the language and what is kept of the lessons.</source>
        <translation>打开设置：名称服务器、教室的字符集、语言以及课堂记录的保留方式。</translation>
    </message>
    <message>
        <source>With --settings: change the settings of everybody on this computer (needs an administrator).</source>
        <translation>与 --settings 一起使用：更改本机所有用户的设置（需要管理员权限）。</translation>
    </message>
    <message>
        <source>List the lessons in the archive, newest first.</source>
        <translation>列出存档中的课程，最新的在前。</translation>
    </message>
    <message>
        <source>Write the transcript, attendance and report of lesson ID into the folder given with --to.</source>
        <extracomment>ID is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>将第 ID 节课的聊天记录、考勤和报告写入 --to 指定的文件夹。</translation>
    </message>
    <message>
        <source>List the transcript lines of every archived lesson that hold the words of TEXT.</source>
        <extracomment>TEXT is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>列出所有存档课程中包含 TEXT 各词的聊天记录行。</translation>
    </message>
    <message>
        <source>Write the attendance of every archived lesson of COURSE, as CSV, to the file given with --to.</source>
        <extracomment>COURSE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>将 COURSE 所有存档课程的考勤以 CSV 格式写入 --to 指定的文件。</translation>
    </message>
    <message>
        <source>Remove lesson ID from the archive completely.</source>
        <extracomment>ID is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>从存档中彻底删除第 ID 节课。</translation>
    </message>
    <message>
        <source>Where --export-lesson and --attendance write.</source>
        <extracomment>PATH is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>--export-lesson 和 --attendance 的写入位置。</translation>
    </message>
    <message>
        <source>With --attendance: from DATE on (yyyy-MM-dd).</source>
        <extracomment>DATE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>与 --attendance 一起使用：从 DATE 起（yyyy-MM-dd）。</translation>
    </message>
    <message>
        <source>With --attendance: up to DATE (yyyy-MM-dd).</source>
        <extracomment>DATE is the option&apos;s value name: keep it as it is.</extracomment>
        <translation>与 --attendance 一起使用：截至 DATE（yyyy-MM-dd）。</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>The character set &quot;%1&quot; in the setting CharacterSet of section [Wire] of %2 cannot be used: the classroom needs one of %3; %4 is used.</source>
        <translation>%2 中 [Wire] 节的 CharacterSet 设置所指定的字符集“%1”无法使用：教室需要使用以下字符集之一：%3；现改用 %4。</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; in the setting CharacterSet of section [Wire] of %2 is not known; %3 is used.</source>
        <translation>%2 中 [Wire] 节的 CharacterSet 设置所指定的字符集“%1”无法识别；现改用 %3。</translation>
    </message>
</context>
<context>
    <name>CourseController</name>
    <message>
        <source>Blocked: %1</source>
        <translation>已拦截：%1</translation>
    </message>
</context>
<context>
    <name>CoursePage</name>
    <message>
        <source>Course URL(Text, Video, Audio)</source>
        <translation>课程网址（文本、视频、音频）</translation>
    </message>
    <message>
        <source>Main Page:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>Audio:</source>
        <translation>音频：</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>视频：</translation>
    </message>
</context>
<context>
    <name>FaceImagesController</name>
    <message>
        <source>At least one emotion should be checked</source>
        <translation>请至少勾选一种表情。</translation>
    </message>
    <message>
        <source>The face pictures are being received from the server. Please try again when that is over.</source>
        <translation>正在从服务器接收表情图片，请在接收完成后再试。</translation>
    </message>
    <message>
        <source>File should be provided for checked emotion</source>
        <translation>请为勾选的表情指定图片文件。</translation>
    </message>
    <message>
        <source>file not found: %1</source>
        <translation>找不到文件：%1</translation>
    </message>
    <message>
        <source>Selected face images have been uploaded to the server.</source>
        <translation>所选表情图片已上传到服务器。</translation>
    </message>
    <message>
        <source>Do you want to delete your selected face images?</source>
        <translation>确定要删除所选的表情图片吗？</translation>
    </message>
    <message>
        <source>Selected face images have been deleted.</source>
        <translation>所选表情图片已删除。</translation>
    </message>
    <message>
        <source>Local face images are now consistent with server.</source>
        <translation>本地表情图片已与服务器保持一致。</translation>
    </message>
    <message>
        <source>Receiving face pictures...</source>
        <translation>正在接收表情图片……</translation>
    </message>
    <message>
        <source>Receiving face pictures: %1 of %2</source>
        <translation>正在接收表情图片：%1/%2</translation>
    </message>
</context>
<context>
    <name>FaceImagesPage</name>
    <message>
        <source>Face Images</source>
        <translation>表情图片</translation>
    </message>
    <message>
        <source>Happy :</source>
        <translation>开心：</translation>
    </message>
    <message>
        <source>Sad :</source>
        <translation>难过：</translation>
    </message>
    <message>
        <source>Winking :</source>
        <translation>眨眼：</translation>
    </message>
    <message>
        <source>Crying :</source>
        <translation>哭泣：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>全部下载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>FacePicture</name>
    <message>
        <source>Cannot read the bitmap %1: the picture is too large (%2 x %3 pixels)</source>
        <translation>无法读取位图 %1：图片过大（%2 × %3 像素）</translation>
    </message>
    <message>
        <source>Cannot read the bitmap %1: %2</source>
        <translation>无法读取位图 %1：%2</translation>
    </message>
    <message>
        <source>Cannot scale a picture of %1 x %2 to %3 x %4</source>
        <translation>无法将 %1 × %2 的图片缩放为 %3 × %4</translation>
    </message>
</context>
<context>
    <name>Form_Lessons</name>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>搜索(&amp;S)：</translation>
    </message>
    <message>
        <source>Words in any lesson&apos;s transcript</source>
        <translation>任意课程聊天记录中的词语</translation>
    </message>
    <message>
        <source>&amp;Term attendance...</source>
        <translation>学期考勤(&amp;T)...</translation>
    </message>
    <message>
        <source>Lines found</source>
        <translation>找到的行</translation>
    </message>
    <message>
        <source>Lesson report</source>
        <translation>课堂报告</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>另存为 PDF(&amp;P)...</translation>
    </message>
    <message>
        <source>Save as &amp;Web Page...</source>
        <translation>另存为网页(&amp;W)...</translation>
    </message>
    <message>
        <source>Export T&amp;ranscript...</source>
        <translation>导出聊天记录(&amp;R)...</translation>
    </message>
    <message>
        <source>Export &amp;Attendance...</source>
        <translation>导出考勤(&amp;A)...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>No lesson has been archived yet.</source>
        <translation>尚未存档任何课程。</translation>
    </message>
    <message>
        <source>Choose a lesson to see its report.</source>
        <translation>选择一节课以查看其报告。</translation>
    </message>
    <message>
        <source>The report could not be shown.</source>
        <translation>无法显示报告。</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>The first %1 lines found are listed.</source>
        <translation>列出了找到的前 %1 行。</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) found.</source>
        <translation>
            <numerusform>找到 %n 行。</numerusform>
        </translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>网页 (*.html)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Printing the lesson report to %1...</source>
        <translation>正在将课堂报告打印到 %1...</translation>
    </message>
    <message>
        <source>The report could not be laid out for printing.</source>
        <translation>无法为打印排版报告。</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>无法打印报告。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>Form_Report</name>
    <message>
        <source>Lesson report</source>
        <translation>课堂报告</translation>
    </message>
    <message>
        <source>Include the whole &amp;transcript</source>
        <translation>包含完整聊天记录(&amp;T)</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>另存为 PDF(&amp;P)...</translation>
    </message>
    <message>
        <source>Save as &amp;Web Page...</source>
        <translation>另存为网页(&amp;W)...</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>正在打印</translation>
    </message>
</context>
<context>
    <name>Form_Settings</name>
    <message>
        <source>Quorvane Settings</source>
        <translation>Quorvane 设置</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>名称服务器</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>测试(&amp;T)</translation>
    </message>
    <message>
        <source>Try whether the name server answers at this address</source>
        <translation>检查名称服务器是否在此地址应答</translation>
    </message>
    <message>
        <source>Test tries whether the name server answers at this address.</source>
        <translation>“测试”检查名称服务器是否在此地址应答。</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>主机(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>端口(&amp;P)：</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>教室</translation>
    </message>
    <message>
        <source>The character set of the text exchanged with the classroom: ask the school&apos;s administrator which one its servers use</source>
        <translation>与教室交换的文本所用的字符集：请向学校管理员询问其服务器使用哪一个</translation>
    </message>
    <message>
        <source>&amp;Character set:</source>
        <translation>字符集(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>语言(&amp;L)：</translation>
    </message>
    <message>
        <source>Lesson records</source>
        <translation>课堂记录</translation>
    </message>
    <message>
        <source>&amp;Save the attendance and lesson reports when the window closes</source>
        <translation>关闭窗口时保存考勤报告和课堂报告(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Keep the lessons in the archive</source>
        <translation>在存档中保留课堂(&amp;K)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
    <message>
        <source>&amp;Delete lessons after:</source>
        <translation>课堂删除期限(&amp;D)：</translation>
    </message>
    <message>
        <source>Saved for everybody on this computer in %1</source>
        <translation>为本机所有用户保存在 %1</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>保存在 %1</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>桌面的语言</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port: type a whole number from 1 to 65535, the port the school&apos;s administrator gave you.</source>
        <translation>“%1”不是端口：请输入 1 到 65535 之间的整数，即学校管理员给您的端口。</translation>
    </message>
    <message>
        <source>Type the name or the address of the name server as host.</source>
        <translation>请输入名称服务器的名称或地址作为主机。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2</source>
        <translation>无法将设置保存到 %1：%2</translation>
    </message>
    <message>
        <source>The settings of everybody on this computer need an administrator: start the tool with sudo quorvane --settings --system.</source>
        <translation>本机所有用户的设置需要管理员权限：请用 sudo quorvane --settings --system 启动本工具。</translation>
    </message>
    <message>
        <source>Type the name or the address of the name server first.</source>
        <translation>请先输入名称服务器的名称或地址。</translation>
    </message>
    <message>
        <source>Trying %1, port %2 ...</source>
        <translation>正在尝试 %1，端口 %2 ...</translation>
    </message>
</context>
<context>
    <name>ImageServerStream</name>
    <message>
        <source>The image server announced %1 face images</source>
        <translation>图片服务器声明的表情图片数量为 %1</translation>
    </message>
    <message>
        <source>The image server sent a file name of more than %1 bytes</source>
        <translation>图片服务器发送的文件名超过 %1 字节</translation>
    </message>
    <message>
        <source>The image server sent a face image of %1 bytes</source>
        <translation>图片服务器发送的表情图片大小为 %1 字节</translation>
    </message>
</context>
<context>
    <name>ImageTransfer</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Connection Closed Gracefully.</source>
        <translation>连接已正常关闭。</translation>
    </message>
    <message>
        <source>Cannot move %1 aside to %2</source>
        <translation>无法将 %1 暂时移到 %2</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>The image server stopped answering. The local face images were left as they were.</source>
        <translation>图片服务器已停止响应。本地表情图片保持不变。</translation>
    </message>
</context>
<context>
    <name>JpegCodec</name>
    <message>
        <source>JPEG error: the file is empty</source>
        <translation>JPEG 错误：文件为空</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>JPEG 错误：%1</translation>
    </message>
    <message>
        <source>JPEG error: the picture is too large (%1 x %2 pixels)</source>
        <translation>JPEG 错误：图片过大（%1 × %2 像素）</translation>
    </message>
    <message>
        <source>JPEG error: not enough memory for %1 x %2 pixels</source>
        <translation>JPEG 错误：内存不足，无法处理 %1 × %2 像素的图片</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>JPEG error: there is no picture to write</source>
        <translation>JPEG 错误：没有可写入的图片</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>There is no translation for &quot;%1&quot;; the program shows its English texts. Translations: %2.</source>
        <translation>没有“%1”的翻译，程序将以英文显示。现有翻译：%2。</translation>
    </message>
</context>
<context>
    <name>LazyBrowser</name>
    <message>
        <source>Web pages cannot be shown here: this display offers no OpenGL, which the browser needs. The rest of the program works as usual.</source>
        <translation>此处无法显示网页：此显示环境不提供浏览器所需的 OpenGL。程序的其余部分照常工作。</translation>
    </message>
</context>
<context>
    <name>LessonArchiveController</name>
    <message>
        <source>%1 The lesson goes on without the lesson archive.</source>
        <translation>%1 本节课将在没有课程存档的情况下继续。</translation>
    </message>
    <message>
        <source>The lesson archive was damaged. It is kept as %1, and a new archive records the lessons from now on.</source>
        <translation>课程存档已损坏。它被保留为 %1，从现在起由新的存档记录课程。</translation>
    </message>
    <message>
        <source>%1, begun %2</source>
        <translation>%1，开始于 %2</translation>
    </message>
    <message>
        <source>%1: its attendance and lesson report are saved in %2.</source>
        <translation>%1：其考勤和课堂报告已保存在 %2。</translation>
    </message>
    <message>
        <source>%1: its reports could not be saved (%2).</source>
        <translation>%1：无法保存其报告（%2）。</translation>
    </message>
    <message>
        <source>%1: it is kept in the lesson archive (Lesson Archive...).</source>
        <translation>%1：它保存在课程存档中（课程存档...）。</translation>
    </message>
    <message numerus="yes">
        <source>The program ended during a lesson last time, so the lesson was interrupted:</source>
        <translation>
            <numerusform>上次程序在上课期间结束，因此以下课程被中断：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LessonListModel</name>
    <message>
        <source>closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>link lost</source>
        <translation>连接中断</translation>
    </message>
    <message>
        <source>ended by the server</source>
        <translation>由服务器结束</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>running</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>到课</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>结束方式</translation>
    </message>
</context>
<context>
    <name>LessonReport</name>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A duration: hours and minutes.</extracomment>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A duration: minutes and seconds.</extracomment>
        <translation>%1 分钟 %2 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A duration: whole minutes.</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A duration: seconds.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Attendance</source>
        <translation>考勤</translation>
    </message>
    <message>
        <source>When each student was online</source>
        <translation>每位学生的在线时段</translation>
    </message>
    <message>
        <source>never online</source>
        <extracomment>In the chart of when each student was online, for a student who never was.</extracomment>
        <translation>从未在线</translation>
    </message>
    <message>
        <source>%1: online %2 to %3</source>
        <extracomment>%1 is a student&apos;s name, %2 and %3 are times of day.</extracomment>
        <translation>%1：%2 至 %3 在线</translation>
    </message>
    <message>
        <source>Online time of each student from the start to the end of the lesson.</source>
        <translation>从上课到下课，每位学生的在线时间。</translation>
    </message>
    <message>
        <source>Participation</source>
        <translation>参与情况</translation>
    </message>
    <message>
        <source>public</source>
        <extracomment>The legend of the messages chart: messages to the whole class.</extracomment>
        <translation>公开</translation>
    </message>
    <message>
        <source>private to the teacher</source>
        <extracomment>The legend of the messages chart: messages only the teacher received.</extracomment>
        <translation>私聊教师</translation>
    </message>
    <message>
        <source>Messages written by each student</source>
        <translation>每位学生发送的消息</translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <extracomment>%1 is the name of someone who wrote but is not a student of the class.</extracomment>
        <translation>%1（不在班级名单中）</translation>
    </message>
    <message>
        <source>%1 (%2 private)</source>
        <extracomment>The messages a student wrote: %1 in all, %2 of them private to the teacher.</extracomment>
        <translation>%1（其中私聊 %2 条）</translation>
    </message>
    <message>
        <source>Chat messages each student wrote in this lesson.</source>
        <translation>本节课每位学生发送的聊天消息。</translation>
    </message>
    <message>
        <source>Every student wrote at least once.</source>
        <translation>每位学生都至少发言过一次。</translation>
    </message>
    <message>
        <source>Never wrote</source>
        <extracomment>The heading of the list of students who wrote no chat message.</extracomment>
        <translation>从未发言</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>表情反馈</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n change of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 次表情变化，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n changes of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 次表情变化，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>poll</source>
        <extracomment>The legend of the reactions chart: the time a quick poll was open.</extracomment>
        <translation>投票</translation>
    </message>
    <message>
        <source>Students showing each face during the lesson</source>
        <translation>课堂中显示各种表情的学生人数</translation>
    </message>
    <message>
        <source>Poll %1: %2</source>
        <extracomment>%1 is the number of the poll in the lesson, %2 its result.</extracomment>
        <translation>第 %1 次投票：%2</translation>
    </message>
    <message>
        <source>students</source>
        <extracomment>The label of the reactions chart&apos;s vertical axis: how many students show a face.</extracomment>
        <translation>学生人数</translation>
    </message>
    <message>
        <source>At the end: %1.</source>
        <extracomment>%1 is how many students showed each face when the lesson ended.</extracomment>
        <translation>结束时：%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n change of a student&apos;s face recorded.</source>
        <translation>
            <numerusform>共记录了 %n 次学生表情变化。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changes of a student&apos;s face recorded.</source>
        <translation>
            <numerusform>共记录了 %n 次学生表情变化。</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick polls</source>
        <translation>快速投票</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n poll of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 次投票，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n polls of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 次投票，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>No poll in this lesson.</source>
        <translation>本节课没有进行投票。</translation>
    </message>
    <message>
        <source>Asked</source>
        <extracomment>A column of the polls table: when the poll was asked.</extracomment>
        <translation>发起时间</translation>
    </message>
    <message>
        <source>Closed</source>
        <extracomment>A column of the polls table: when the poll was closed.</extracomment>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column of the polls table: the answers the poll got.</extracomment>
        <translation>结果</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>In the list of course material pushed: this address was not given.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Course material</source>
        <translation>课程资料</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n push of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 次推送，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n pushes of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 次推送，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>No course material was pushed.</source>
        <translation>本节课未推送课程资料。</translation>
    </message>
    <message>
        <source>Pushed to the class</source>
        <translation>已推送给全班</translation>
    </message>
    <message>
        <source>From %1</source>
        <extracomment>Course material pushed to the teacher: %1 is who pushed it.</extracomment>
        <translation>来自 %1</translation>
    </message>
    <message>
        <source>Main page</source>
        <extracomment>The web page of pushed course material.</extracomment>
        <translation>主页</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>The sound of pushed course material.</extracomment>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <extracomment>The film of pushed course material.</extracomment>
        <translation>视频</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>The whiteboard was not used.</source>
        <translation>本节课未使用白板。</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n board of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 张白板画面，仅保留最新画面。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n boards of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 张白板画面，仅保留最新画面。</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent at %1</source>
        <extracomment>The caption of a board sent to the class: %1 is the time of day.</extracomment>
        <translation>发送于 %1</translation>
    </message>
    <message>
        <source>At the end of the lesson, %1</source>
        <extracomment>The caption of the board as the lesson ended: %1 is the time of day.</extracomment>
        <translation>课堂结束时，%1</translation>
    </message>
    <message>
        <source>Chat transcript</source>
        <translation>聊天记录</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n line of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 行聊天记录，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n lines of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 行聊天记录，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody wrote in the chat.</source>
        <translation>本节课无人在聊天室发言。</translation>
    </message>
    <message>
        <source>Lesson report: %1</source>
        <extracomment>The page&apos;s heading: %1 is the course.</extracomment>
        <translation>课堂报告：%1</translation>
    </message>
    <message>
        <source>(still running)</source>
        <extracomment>After the time the report was made, for a lesson that has not ended.</extracomment>
        <translation>（仍在进行中）</translation>
    </message>
    <message>
        <source>Course</source>
        <extracomment>The course the lesson belongs to.</extracomment>
        <translation>课程</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>教师</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The day of the lesson.</extracomment>
        <translation>日期</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The time of day the lesson started.</extracomment>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The time of day the lesson ended.</extracomment>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>%1 students were present of the %2 on the class list.</extracomment>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Students present</source>
        <translation>到课学生</translation>
    </message>
    <message>
        <source>Sections</source>
        <extracomment>The name of the table of contents, for screen readers.</extracomment>
        <translation>目录</translation>
    </message>
    <message>
        <source>Lesson report: %1, %2</source>
        <extracomment>The title of the page: %1 is the course, %2 the day of the lesson.</extracomment>
        <translation>课堂报告：%1，%2</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The code of the language of this translation, as the lang attribute of a web page wants it (de, fr, es, pl, zh-CN).</extracomment>
        <translation>zh-CN</translation>
    </message>
    <message>
        <source>%1 (teacher)</source>
        <extracomment>%1 is the name of the teacher, whose own messages the server hands back.</extracomment>
        <translation>%1（教师）</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>提问</translation>
    </message>
    <message numerus="yes">
        <source>Left out of the waiting times: the first %n question of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>等待时间中省略了本节课最早的 %n 个提问，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out of the waiting times: the first %n questions of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>等待时间中省略了本节课最早的 %n 个提问，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n question asked.</source>
        <translation>
            <numerusform>共提问 %n 次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions asked.</source>
        <translation>
            <numerusform>共提问 %n 次。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answered.</source>
        <translation>
            <numerusform>已回答 %n 次。</numerusform>
        </translation>
    </message>
    <message>
        <source>What the teacher did</source>
        <translation>教师的操作</translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n action of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 项操作，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: the first %n actions of this lesson; only the newest are kept.</source>
        <translation>
            <numerusform>已省略本节课最早的 %n 项操作，仅保留最新记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transcript had %n line; it is left out of this report.</source>
        <translation>
            <numerusform>聊天记录共 %n 行；本报告未包含这些内容。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transcript had %n lines; they are left out of this report.</source>
        <translation>
            <numerusform>聊天记录共 %n 行；本报告未包含这些内容。</numerusform>
        </translation>
    </message>
    <message>
        <source>No student asked a question.</source>
        <translation>没有学生提问。</translation>
    </message>
    <message>
        <source>Median wait</source>
        <extracomment>How long the median answered question waited for the teacher.</extracomment>
        <translation>等待时间中位数</translation>
    </message>
    <message>
        <source>Longest wait</source>
        <extracomment>How long the answered question that waited longest waited.</extracomment>
        <translation>最长等待时间</translation>
    </message>
    <message>
        <source>Still waiting at the end</source>
        <extracomment>The heading of the students still waiting for the teacher when the lesson ended.</extracomment>
        <translation>下课时仍在等待</translation>
    </message>
    <message>
        <source>since %1 (%2)</source>
        <extracomment>A student still waiting at the end: %1 since when, %2 for how long.</extracomment>
        <translation>自 %1 起（%2）</translation>
    </message>
    <message>
        <source>Quiet longest: %1, %2 from %3</source>
        <extracomment>The student who stayed quiet longest: %1 the name, %2 how long, %3 since when.</extracomment>
        <translation>沉默最久：%1，自 %3 起 %2</translation>
    </message>
    <message>
        <source>Meeting sheet sent</source>
        <translation>已发送会议单</translation>
    </message>
    <message>
        <source>Purpose</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>目的</translation>
    </message>
    <message>
        <source>Meeting date</source>
        <extracomment>A field of the meeting sheet: the day of the meeting.</extracomment>
        <translation>会议日期</translation>
    </message>
    <message>
        <source>Agenda</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>议程</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <extracomment>A field of the meeting sheet.</extracomment>
        <translation>结论</translation>
    </message>
    <message>
        <source>Push permission granted to %1</source>
        <translation>已授予 %1 推送权限</translation>
    </message>
    <message>
        <source>Push permission revoked from %1</source>
        <translation>已撤销 %1 的推送权限</translation>
    </message>
    <message>
        <source>Image management granted to %1</source>
        <translation>已授予 %1 图像管理权限</translation>
    </message>
    <message>
        <source>Image management revoked from %1</source>
        <translation>已撤销 %1 的图像管理权限</translation>
    </message>
    <message>
        <source>Private talking disabled</source>
        <translation>已禁止私聊</translation>
    </message>
    <message>
        <source>Private talking allowed</source>
        <translation>已允许私聊</translation>
    </message>
    <message>
        <source>Pushes only to the teacher switched on</source>
        <translation>已开启仅推送给教师</translation>
    </message>
    <message>
        <source>Pushes only to the teacher switched off</source>
        <translation>已关闭仅推送给教师</translation>
    </message>
    <message>
        <source>Course material pushed to the class</source>
        <translation>已向全班推送课程资料</translation>
    </message>
    <message>
        <source>Board sent to the class</source>
        <translation>已向全班发送白板</translation>
    </message>
    <message>
        <source>The teacher sent nothing and changed no permission.</source>
        <translation>教师未发送任何内容，也未更改任何权限。</translation>
    </message>
</context>
<context>
    <name>LessonReportController</name>
    <message>
        <source>Cannot create a temporary folder for the lesson report</source>
        <translation>无法为课堂报告创建临时文件夹</translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>网页 (*.html)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. The report could not be laid out for printing.</source>
        <translation>无法创建文件“%1”。无法对报告进行打印排版。</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;.</source>
        <translation>无法创建文件“%1”。</translation>
    </message>
    <message>
        <source>The lesson report could not be saved: %1</source>
        <translation>无法保存课堂报告：%1</translation>
    </message>
    <message>
        <source>Lesson report: %1, %2</source>
        <extracomment>The report window&apos;s title: %1 is the course, %2 the day of the lesson.</extracomment>
        <translation>课堂报告：%1，%2</translation>
    </message>
    <message>
        <source>Printing the lesson report to %1...</source>
        <translation>正在将课堂报告打印到 %1...</translation>
    </message>
</context>
<context>
    <name>MeetingPage</name>
    <message>
        <source>Meeting Information</source>
        <translation>会议信息</translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation>目的：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>议程</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>结论</translation>
    </message>
</context>
<context>
    <name>MessengerController</name>
    <message>
        <source>Please sign in Skype using name : %1</source>
        <translation>请使用用户名 %1 登录 Skype</translation>
    </message>
    <message>
        <source>Login into Skype, functions available now!</source>
        <translation>已登录 Skype，现在可以使用各项功能！</translation>
    </message>
    <message>
        <source>No permission to manipulate Skype!</source>
        <translation>没有操作 Skype 的权限！</translation>
    </message>
    <message>
        <source>Retrieving your  status ...</source>
        <translation>正在获取您的状态……</translation>
    </message>
    <message>
        <source>Your Skype status is online!</source>
        <translation>您的 Skype 状态为在线！</translation>
    </message>
    <message>
        <source>Your Skype status is offline!</source>
        <translation>您的 Skype 状态为离线！</translation>
    </message>
</context>
<context>
    <name>MessengerPage</name>
    <message>
        <source>Message Board</source>
        <translation>留言板</translation>
    </message>
    <message>
        <source>Please sign in Skype first!</source>
        <translation>请先登录 Skype！</translation>
    </message>
    <message>
        <source>Messenger presence</source>
        <translation>即时通讯在线状态</translation>
    </message>
    <message>
        <source>Sign in, then check that you are online.</source>
        <translation>请先登录，然后检查您是否在线。</translation>
    </message>
</context>
<context>
    <name>NameServerProbe</name>
    <message>
        <source>No answer from %1, port %2, within %3 seconds: the computer may be off, or a firewall may drop the connection.</source>
        <translation>%1 端口 %2 在 %3 秒内没有应答：计算机可能已关闭，或防火墙丢弃了连接。</translation>
    </message>
    <message>
        <source>The name server at %1, port %2, answers.</source>
        <translation>%1 端口 %2 上的名称服务器有应答。</translation>
    </message>
    <message>
        <source>There is no computer named %1: check the spelling of the host.</source>
        <translation>没有名为 %1 的计算机：请检查主机名的拼写。</translation>
    </message>
    <message>
        <source>The computer %1 is there, but nothing takes connections on port %2: check the port, or whether the name server runs.</source>
        <translation>计算机 %1 存在，但端口 %2 上没有程序接受连接：请检查端口，或名称服务器是否在运行。</translation>
    </message>
    <message>
        <source>%1, port %2 cannot be reached: %3</source>
        <translation>无法连接 %1 端口 %2：%3</translation>
    </message>
</context>
<context>
    <name>PermissionsController</name>
    <message>
        <source>Do you want to grant Push Permission to %1?</source>
        <translation>确定要授予 %1 推送权限吗？</translation>
    </message>
    <message>
        <source>%1 already has push permission!</source>
        <translation>%1 已拥有推送权限！</translation>
    </message>
    <message>
        <source>You want to revoke Push Permission of %1?</source>
        <translation>确定要撤销 %1 的推送权限吗？</translation>
    </message>
    <message>
        <source>Do you want to grant Image Management permission to %1?</source>
        <translation>确定要授予 %1 图片管理权限吗？</translation>
    </message>
    <message>
        <source>%1 already has Image Management permission!</source>
        <translation>%1 已拥有图片管理权限！</translation>
    </message>
    <message>
        <source>Do you want to revoke Image Management Permission of %1?</source>
        <translation>确定要撤销 %1 的图片管理权限吗？</translation>
    </message>
    <message>
        <source>Please select the name of the student from the left list at first!</source>
        <translation>请先在左侧列表中选择学生！</translation>
    </message>
    <message>
        <source>Please select the name of the student from the right list at first!</source>
        <translation>请先在右侧列表中选择学生！</translation>
    </message>
</context>
<context>
    <name>PushPermissionPage</name>
    <message>
        <source>Push Permission Management</source>
        <translation>推送权限管理</translation>
    </message>
    <message>
        <source>Grant/Revoke push permission to Student:</source>
        <translation>授予/撤销学生的推送权限：</translation>
    </message>
    <message>
        <source>Note: The left list is all the students. The right list is students who has push permission</source>
        <translation>注意：左侧列表为全部学生，右侧列表为拥有推送权限的学生。</translation>
    </message>
    <message>
        <source>Only Push to Teacher</source>
        <translation>仅推送给教师</translation>
    </message>
    <message>
        <source>Disable Private Talking</source>
        <translation>禁止私聊</translation>
    </message>
    <message>
        <source>Grant/Revoke Image Management Permission</source>
        <translation>授予/撤销图片管理权限</translation>
    </message>
    <message>
        <source>Left list: All Students</source>
        <translation>左侧列表：全部学生</translation>
    </message>
    <message>
        <source>Right list: Students with Privilege</source>
        <translation>右侧列表：拥有权限的学生</translation>
    </message>
</context>
<context>
    <name>QWebEnginePage</name>
    <message>
        <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
        <translation>您确定要离开此页面吗？ 您所做的更改不会被保存。</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>happy</source>
        <extracomment>The face a student shows.</extracomment>
        <translation>开心</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>难过</translation>
    </message>
    <message>
        <source>winking</source>
        <translation>眨眼</translation>
    </message>
    <message>
        <source>crying</source>
        <translation>哭泣</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>睡觉</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <extracomment>A row of the list of waiting students: %1 the name, %2 how long, %3 what they wait with.</extracomment>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1, waiting for %2: %3</source>
        <extracomment>What a screen reader says of a waiting student: %1 the name, %2 how long, %3 what they wait with.</extracomment>
        <translation>%1，已等待 %2：%3</translation>
    </message>
    <message>
        <source>%1 · quiet for %2</source>
        <extracomment>A row of the list of quiet students: %1 the name, %2 how long.</extracomment>
        <translation>%1 · 已沉默 %2</translation>
    </message>
    <message>
        <source>%1 has been quiet for %2</source>
        <extracomment>What a screen reader says of a quiet student: %1 the name, %2 how long.</extracomment>
        <translation>%1 已沉默 %2</translation>
    </message>
    <message>
        <source>(offline)</source>
        <extracomment>After a waiting student who has gone offline.</extracomment>
        <translation>（离线）</translation>
    </message>
    <message>
        <source>now offline</source>
        <extracomment>What a screen reader adds for a waiting student who has gone offline.</extracomment>
        <translation>现已离线</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A student&apos;s message quoted in the list.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>How long a student has waited or been quiet, in whole minutes.</extracomment>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n</source>
        <extracomment>After a student&apos;s newest message: how many more they sent before it.</extracomment>
        <translation>
            <numerusform>+%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>The caption of the button of the waiting students&apos; list.</extracomment>
        <translation>
            <numerusform>%n 人等待</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quiet</source>
        <extracomment>The caption of the button of the quiet students&apos; list.</extracomment>
        <translation>
            <numerusform>%n 人沉默</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionsPanel</name>
    <message>
        <source>Questions</source>
        <translation>提问</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>On a waiting student&apos;s row: write to them in the chat.</extracomment>
        <translation>回答</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>On a waiting student&apos;s row: take them off the list without writing to them.</extracomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Write to</source>
        <extracomment>On a quiet student&apos;s row: write to them in the chat.</extracomment>
        <translation>写信给</translation>
    </message>
    <message>
        <source>Seen</source>
        <extracomment>On a quiet student&apos;s row: the teacher has seen them; off the list until quiet again.</extracomment>
        <translation>已看到</translation>
    </message>
    <message>
        <source>&amp;Waiting for you</source>
        <translation>等待您(&amp;W)</translation>
    </message>
    <message>
        <source>Someone has waited too long. Show or hide the waiting students (F9)</source>
        <translation>有人等待过久。显示或隐藏等待中的学生（F9）</translation>
    </message>
    <message>
        <source>Show or hide the waiting students (F9)</source>
        <translation>显示或隐藏等待中的学生（F9）</translation>
    </message>
    <message>
        <source>&amp;Quiet (%1)</source>
        <extracomment>The heading of the list of quiet students, with how many it holds.</extracomment>
        <translation>沉默(&amp;Q)（%1）</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>SearchHitModel</name>
    <message>
        <source>Lesson</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发送者</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>SeatText</name>
    <message>
        <source>offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>happy</source>
        <translation>开心</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>难过</translation>
    </message>
    <message>
        <source>winking</source>
        <translation>眨眼</translation>
    </message>
    <message>
        <source>crying</source>
        <translation>哭泣</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>sleeping</source>
        <translation>睡觉</translation>
    </message>
    <message>
        <source>%1 (teacher)</source>
        <translation>%1（教师）</translation>
    </message>
    <message>
        <source>%1, offline</source>
        <translation>%1，离线</translation>
    </message>
    <message>
        <source>%1, online, %2</source>
        <translation>%1，在线，%2</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>Saved to %1</source>
        <extracomment>In the status bar after a save: %1 is the file saved.</extracomment>
        <translation>已保存到 %1</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>TForm_Login</name>
    <message>
        <source>First Name:</source>
        <translation>名：</translation>
    </message>
    <message>
        <source>LastName:</source>
        <translation>姓：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm_Main</name>
    <message>
        <source>Transcript</source>
        <translation>聊天记录</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>画笔粗细</translation>
    </message>
    <message>
        <source>Seat map</source>
        <translation>座位图</translation>
    </message>
    <message>
        <source>All students</source>
        <translation>全部学生</translation>
    </message>
    <message>
        <source>Students with image management permission</source>
        <translation>拥有图片管理权限的学生</translation>
    </message>
    <message>
        <source>Students online</source>
        <translation>在线学生</translation>
    </message>
    <message>
        <source>Students with push permission</source>
        <translation>拥有推送权限的学生</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>目的</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>议程</translation>
    </message>
    <message>
        <source>Conclusion</source>
        <translation>结论</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Message Board</source>
        <translation>留言板</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>网页浏览器</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Happy picture file</source>
        <translation>开心表情图片文件</translation>
    </message>
    <message>
        <source>Sad picture file</source>
        <translation>难过表情图片文件</translation>
    </message>
    <message>
        <source>Winking picture file</source>
        <translation>眨眼表情图片文件</translation>
    </message>
    <message>
        <source>Crying picture file</source>
        <translation>哭泣表情图片文件</translation>
    </message>
    <message>
        <source>Browse for the happy picture</source>
        <translation>浏览开心表情图片</translation>
    </message>
    <message>
        <source>Browse for the sad picture</source>
        <translation>浏览难过表情图片</translation>
    </message>
    <message>
        <source>Browse for the winking picture</source>
        <translation>浏览眨眼表情图片</translation>
    </message>
    <message>
        <source>Browse for the crying picture</source>
        <translation>浏览哭泣表情图片</translation>
    </message>
    <message>
        <source>Preview main page</source>
        <translation>预览主页</translation>
    </message>
    <message>
        <source>Preview audio</source>
        <translation>预览音频</translation>
    </message>
    <message>
        <source>Preview video</source>
        <translation>预览视频</translation>
    </message>
    <message>
        <source>The folder for face pictures, %1, cannot be created. The lesson goes on without face pictures.</source>
        <translation>无法创建表情图片文件夹 %1。课堂将继续进行，但不显示表情图片。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>推送</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Send (Ctrl+X)</source>
        <translation>发送 (Ctrl+X)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>回退</translation>
    </message>
    <message>
        <source>Grant</source>
        <translation>授予</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Check Status</source>
        <translation>检查状态</translation>
    </message>
    <message>
        <source>Lesson Report...</source>
        <translation>课堂报告...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>另存为 PDF...</translation>
    </message>
    <message>
        <source>Save as Web Page...</source>
        <translation>另存为网页...</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>RTF 格式 (*.rtf)</translation>
    </message>
    <message>
        <source>Web Page (*.html)</source>
        <translation>网页 (*.html)</translation>
    </message>
    <message>
        <source>Plain Text (*.txt)</source>
        <translation>纯文本 (*.txt)</translation>
    </message>
    <message>
        <source>JPEG Files</source>
        <translation>JPEG 文件</translation>
    </message>
    <message>
        <source>24 bits Bitmap Files</source>
        <translation>24 位位图文件</translation>
    </message>
    <message>
        <source>Chatting Room</source>
        <translation>聊天室</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>教室</translation>
    </message>
    <message>
        <source>Manage Face Image</source>
        <translation>管理表情图片</translation>
    </message>
    <message>
        <source>Push Permission</source>
        <translation>推送权限</translation>
    </message>
    <message>
        <source>Meeting Information</source>
        <translation>会议信息</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Last event</source>
        <translation>最近事件</translation>
    </message>
    <message>
        <source>Pointer position</source>
        <translation>指针位置</translation>
    </message>
    <message>
        <source>Lesson Archive...</source>
        <translation>课程存档...</translation>
    </message>
</context>
<context>
    <name>TForm_Select</name>
    <message>
        <source>Select:</source>
        <translation>选择：</translation>
    </message>
    <message>
        <source>Please Select the Courses:</source>
        <translation>请选择课程：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TallyStrip</name>
    <message>
        <source>Class tally</source>
        <translation>全班统计</translation>
    </message>
    <message>
        <source>%1 of %2 online</source>
        <translation>在线 %1/%2</translation>
    </message>
    <message>
        <source>%1% answered (%2 of %3)</source>
        <translation>已回答 %1%（%2/%3）</translation>
    </message>
    <message>
        <source>Quick poll</source>
        <translation>快速投票</translation>
    </message>
    <message>
        <source>Count the Yes and No answers from now on. Nothing is sent to anyone.</source>
        <translation>从现在起统计“是”和“否”的回答。不会向任何人发送任何内容。</translation>
    </message>
    <message>
        <source>Last poll:</source>
        <translation>上次投票：</translation>
    </message>
    <message>
        <source>Stop poll</source>
        <translation>结束投票</translation>
    </message>
    <message>
        <source>%1% answered</source>
        <translation>已回答 %1%</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>the share of the class that answered, when there is no room for words</comment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TcpClient</name>
    <message>
        <source>Socket Error # %1
%2</source>
        <translation>套接字错误 # %1
%2</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Connection Closed Gracefully.</source>
        <translation>连接已正常关闭。</translation>
    </message>
    <message>
        <source>Host not found: %1 (%2)</source>
        <translation>找不到主机：%1（%2）</translation>
    </message>
    <message>
        <source>the lookup took too long</source>
        <translation>查找主机超时</translation>
    </message>
</context>
<context>
    <name>TermAttendanceDialog</name>
    <message>
        <source>Term Attendance</source>
        <translation>学期考勤</translation>
    </message>
    <message>
        <source>&amp;Course:</source>
        <translation>课程(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>从(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Until:</source>
        <translation>至(&amp;U)：</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>Cannot write the trace to %1: %2</source>
        <translation>无法将跟踪记录写入 %1：%2</translation>
    </message>
    <message>
        <source>it is a symbolic link.</source>
        <translation>它是一个符号链接。</translation>
    </message>
    <message>
        <source>it is not a file of your own.</source>
        <translation>它不是您自己的文件。</translation>
    </message>
</context>
<context>
    <name>TranscriptFindBar</name>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>Find in transcript</source>
        <translation>在聊天记录中查找</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>上一个匹配项 (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>下一个匹配项 (F3)</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>关闭 (Escape)</translation>
    </message>
</context>
<context>
    <name>WhiteboardController</name>
    <message>
        <source>Undo Last Shape</source>
        <translation>撤销上一个图形</translation>
    </message>
    <message>
        <source>Save Board as PNG...</source>
        <translation>将白板另存为 PNG...</translation>
    </message>
    <message>
        <source>Origin: (%1, %2)</source>
        <translation>起点：(%1, %2)</translation>
    </message>
    <message>
        <source>Current: (%1, %2)</source>
        <translation>当前：(%1, %2)</translation>
    </message>
    <message>
        <source>Input Box:</source>
        <translation>输入文字：</translation>
    </message>
    <message>
        <source>please input the text on the graph</source>
        <translation>请输入要放到白板上的文字</translation>
    </message>
    <message>
        <source>PNG image(*.png)</source>
        <translation>PNG 图像 (*.png)</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. The board picture cannot be encoded as PNG.</source>
        <translation>无法创建文件“%1”。白板图片无法编码为 PNG 格式。</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>画笔颜色</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>填充颜色</translation>
    </message>
</context>
<context>
    <name>WhiteboardPage</name>
    <message>
        <source>DrawTools</source>
        <translation>绘图工具</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>圆角矩形</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>LineStyle</source>
        <translation>线型</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Pen width</source>
        <translation>画笔粗细</translation>
    </message>
    <message>
        <source>Pen colour</source>
        <translation>画笔颜色</translation>
    </message>
    <message>
        <source>BrushStyle</source>
        <translation>填充样式</translation>
    </message>
    <message>
        <source>Solid fill</source>
        <translation>实心填充</translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>无填充</translation>
    </message>
    <message>
        <source>Cross-hatched fill</source>
        <translation>网格填充</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>WhiteBoard Tool </source>
        <translation>白板工具 </translation>
    </message>
    <message>
        <source>Custom Colour...</source>
        <translation>自定义颜色...</translation>
    </message>
    <message>
        <source>System Colours</source>
        <translation>系统颜色</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message numerus="yes">
        <source>%n new messages</source>
        <translation>
            <numerusform>%n 条新消息</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot load the picture %1</source>
        <translation>无法加载图片 %1</translation>
    </message>
</context>
<context>
    <name>WireCharset</name>
    <message>
        <source>These characters cannot be sent to the classroom: %1 (the classroom uses %2).</source>
        <translation>以下字符无法发送到教室：%1（教室使用的字符集为 %2）。</translation>
    </message>
</context>
</TS>
