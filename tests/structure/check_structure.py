#!/usr/bin/env python3
"""The rules of the source layout, checked from the sources themselves.

Each feature is a room: its controller sees its own controls and two ports, only the window
(src/ui) knows the window, folders depend on each other one way only, the session (below the
features) holds the links and the class, and the session keeps its fields under their fixed
names and the controllers their handlers. Run from anywhere; exits non-zero with one
line per broken rule.
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
SRC = os.path.join(ROOT, 'src')

# Folders from the bottom up: a folder may include its own headers and those of the folders
# before it in this order, never one after it.
LAYERS = ['common', 'roster', 'widgets', 'session', 'settings', 'whiteboard', 'faceimages',
          'classroom', 'chat', 'course', 'skype', 'report', 'browser', 'questions', 'archive',
          'lessons', 'journal', 'ui']

WINDOW_HEADER_MAX_LINES = 300
CONTROLLER_MAX_LINES = 420  # "about 400"

# The session's links, readers and fields, kept under their fixed names by the session.
SESSION_FIELDS = '''
TCPClient_NameServer TCPClient_VCServer TCPClient_imgServer Timer1 Timer2
LoginFirst LoginLast LoginPassword CourseName CourseList AppPath ImageStorePath
TmpImageStorePath ServerHost CommPort ImagePort SkypeName Roster OwnRecord
'''.split()

# The window's own routines under their fixed names. (The controls, components and actions keep
# theirs in the running window: the ui tests look each one up by name.)
WINDOW_ROUTINES = '''
FormCreate FormShow FormDestroy RunLoginDialog RunCourseDialog SetVersionTitle
PageControl_MainChange
'''.split()

# Event handlers under their fixed names, each on its feature's controller.
HANDLERS = '''
FormCloseQuery ClearUrlMessage NavigateToUrlBox Action_SendMsgExecute Action_ClearMsgExecute
Action_RecordExecute ColorBoxChange
ComboBox_OnlineDropDown Action_PushExecute Action_PreviewExecute Action_ClearExecute
Action_MeetingInfoSendExecute Action_MeetingInfoClearExecute LineButtonClick
RectangleButtonClick EllipseButtonClick RoundRectButtonClick SpeedButton6Click PenSizeChange
ImageMouseDown ImageMouseMove ImageMouseUp Action_SendDrawingExecute Action_DrawingbackExecute
Action_ClearDrawingExecute Panel_ClassResize changeStatusMouseDown changeStatusClick
Action_RefreshlistExecute Action_GrantExecute Action_RevokeExecute Action_ImgMgmtRefreshExecute
Action_ImgMgmtGrantExecute Action_ImgMgmtRevokeExecute cbxOnlyTeacherClick cbxDisablePrivateClick
BitBtn9Click BitBtn10Click BitBtn11Click BitBtn12Click BitBtnUploadClick BitBtnDeleteClick
BitBtnDownloadAllClick Action_CheckStatusExecute SkypeControl1APIAvailable SkypeControl1UserInfo
'''.split()

# The session's routines under their fixed names.
SESSION_HANDLERS = '''
Timer1Timer Timer2Timer LoadConfigAndConnect ConnectServers ResetSessionView ShowLastSender
MarkSenderOnline SendToServer
'''.split()

# What the window must not hold itself: the session's links, readers, class and password.
SESSION_STATE = ['TcpClient', 'LinkReader', 'TStudentList', 'LoginPassword', 'CommDispatch']

# What the window must not hold itself: the features' own state.
FEATURE_STATE = ['IsDrawing', 'PendingActions', 'SentActions', 'BoardCanvas',
                 'AttendanceLog', 'Voice', 'SpeechEngine', 'PushedMainPage', 'FocusedSeat',
                 'SeatFlashes']

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources():
    for folder, _, files in os.walk(SRC):
        for name in files:
            if name.endswith(('.cpp', '.h')):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, SRC), open(path, encoding='utf-8').read()


def main():
    files = dict(sources())
    faults = []

    # 1. Only the window's folder defines the window's members.
    for path, text in files.items():
        if not path.startswith('ui/') and re.search(r'\bTForm_Main::\w+\s*\(', text):
            faults.append(f'{path} defines a TForm_Main member outside src/ui')

    # 2. Only the window's folder and main.cpp include the window.
    for path, text in files.items():
        if 'ui/TForm_Main.h' in INCLUDE.findall(text) and not (
                path.startswith('ui/') or path == 'main.cpp'):
            faults.append(f'{path} includes ui/TForm_Main.h')

    # 3. Folders include downwards only, so no two folders include each other.
    rank = {folder: i for i, folder in enumerate(LAYERS)}
    edges = defaultdict(set)
    for path, text in files.items():
        here = path.split('/')[0]
        if here not in rank:
            continue  # main.cpp
        for included in INCLUDE.findall(text):
            there = included.split('/')[0]
            if there in rank and there != here:
                edges[here].add(there)
                if rank[there] > rank[here]:
                    faults.append(f'{path} reaches up from {here}/ to {included}')
    # Below the browser's folder nothing needs the browser engine: the features build and are
    # tested without it, and get it through course/BrowserEngine.h.
    for path, text in files.items():
        here = path.split('/')[0]
        if here in rank and rank[here] < rank['browser'] and re.search(
                r'^\s*#\s*include\s+<QWebEngine', text, re.M):
            faults.append(f'{path} includes the browser engine below src/browser')
    unknown = {path.split('/')[0] for path in files} - set(rank) - {'main.cpp'}
    for folder in sorted(unknown):
        faults.append(f'src/{folder}/ has no place in the layer order of this check')

    # 4. The window holds no feature state and stays small; controllers stay readable.
    window = files['ui/TForm_Main.h']
    lines = window.count('\n')
    if lines > WINDOW_HEADER_MAX_LINES:
        faults.append(f'ui/TForm_Main.h has {lines} lines (at most {WINDOW_HEADER_MAX_LINES})')
    for state in FEATURE_STATE:
        if re.search(r'\b' + re.escape(state), window):
            faults.append(f'ui/TForm_Main.h holds feature state {state}')
    for state in SESSION_STATE:
        if re.search(r'\b' + re.escape(state) + r'\b', window):
            faults.append(f'ui/TForm_Main.h holds the session\'s {state}')
    for path, text in files.items():
        if path.endswith('Controller.cpp') and text.count('\n') > CONTROLLER_MAX_LINES:
            faults.append(f'{path} has {text.count(chr(10))} lines (about 400 at most)')

    # 5. The drawing records' header is known to the whiteboard and the window only.
    def closure(path, seen):
        for included in INCLUDE.findall(files.get(path, '')):
            if included in files and included not in seen:
                seen.add(included)
                closure(included, seen)
        return seen
    for path in files:
        if path.endswith('.cpp') and 'whiteboard/DrawAction.h' in closure(path, set()):
            if not path.startswith(('whiteboard/', 'ui/')):
                faults.append(f'{path} depends on whiteboard/DrawAction.h')

    # 6. The window keeps its routines, and every handler keeps its fixed name on a
    # controller.
    for name in WINDOW_ROUTINES:
        if not re.search(r'\b' + name + r'\s*\(', window):
            faults.append(f'the window declares no routine {name}')
    controllers = ''.join(text for path, text in files.items()
                          if re.fullmatch(r'[^/]+/\w+Controller\.h', path))
    for name in HANDLERS:
        if not re.search(r'\b' + name + r'\s*\(', controllers):
            faults.append(f'no controller declares the handler {name}')

    # 7. The session keeps its links, fields and routines under their fixed names.
    session = files['session/ClassSession.h']
    for name in SESSION_FIELDS:
        if not re.search(r'[\s*&]' + name + r'\s*(=|;|\{)', session):
            faults.append(f'the session declares no field {name}')
    for name in SESSION_HANDLERS:
        if not re.search(r'\b' + name + r'\s*\(', session):
            faults.append(f'the session declares no routine {name}')

    for fault in faults:
        print(fault)
    print(f'{len(files)} source files read; {len(faults)} broken rules')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
