package ru.dremolin.kvr;

import com.smartfoxserver.v2.entities.data.SFSDataType;
import com.smartfoxserver.v2.entities.data.SFSDataWrapper;
import com.smartfoxserver.v2.entities.data.SFSObject;

import java.util.ArrayList;
import java.util.List;

import sfs2x.client.SmartFox;
import sfs2x.client.entities.Room;
import sfs2x.client.entities.User;

/**
 * The app's driver of the game-server client for one native session, known to the
 * native side by its id. It creates the client, passes the native requests on and
 * reports the client's events through the native callbacks, on the thread the client
 * delivers them on (the engine thread). Live handlers can be found by id, so a test can
 * raise any event as the client would.
 */
public class SmartFoxHandler {
    private static final List<SmartFoxHandler> live = new ArrayList<>();

    private final int id;
    private final AppActivity activity;
    private SmartFox client;
    private boolean destroyed;
    private final SmartFox.Listener events = new Events();

    public SmartFoxHandler(int id, AppActivity activity) {
        this.id = id;
        this.activity = activity;
        synchronized (live) {
            live.add(this);
        }
    }

    public int getId() {
        return id;
    }

    public AppActivity getActivity() {
        return activity;
    }

    public SmartFox getClient() {
        return client;
    }

    public boolean isDestroyed() {
        return destroyed;
    }

    /** What the client calls on an event; a test may call it to raise one. */
    public SmartFox.Listener events() {
        return events;
    }

    /** The live (not destroyed) handler with this id, or null. */
    public static SmartFoxHandler findById(int id) {
        synchronized (live) {
            for (SmartFoxHandler handler : live) {
                if (handler.id == id) {
                    return handler;
                }
            }
        }
        return null;
    }

    /** A fresh client in place of the old one, which hears nothing more. */
    public SmartFox reInit() {
        if (client != null) {
            client.dispose();
        }
        client = new SmartFox();
        client.setListener(events);
        return client;
    }

    public void destory() {
        if (client != null) {
            client.dispose();
            client = null;
        }
        destroyed = true;
        synchronized (live) {
            live.remove(this);
        }
    }

    public void connect(String host, int port, String zone, boolean flag) {
        if (client != null) {
            client.connect(host, port, zone, flag);
        }
    }

    public void sendLoginRequst(String userName, String password, String zone, SFSObject params) {
        if (client != null) {
            client.login(userName, password, zone, params != null ? params : new SFSObject());
        }
    }

    public void sendExtensionRequest(String name, SFSObject params, Room room) {
        if (client != null) {
            client.sendExtension(name, params != null ? params : new SFSObject(), room);
        }
    }

    public User getUserByIDFromLastJoinedRoom(int userId) {
        Room room = client != null ? client.getLastJoinedRoom() : null;
        return room != null ? room.getUserById(userId) : null;
    }

    public static SFSDataWrapper createDataWrapper(int type, Object object) {
        return new SFSDataWrapper(SFSDataType.fromTypeId(type), object);
    }

    public static int getDataWrapperTypeID(SFSDataWrapper wrapper) {
        return wrapper.getTypeId().getTypeID();
    }

    public static Object[] getSFSObjectKeysArray(SFSObject object) {
        return object.getKeys().toArray();
    }

    private final class Events implements SmartFox.Listener {
        @Override
        public void onConnection(boolean success) {
            SmartFoxHandler.this.onConnection(id, success);
        }

        @Override
        public void onConnectionLost(String reason) {
            SmartFoxHandler.this.onConnectionLost(id, reason);
        }

        @Override
        public void onConnectionRetry() {
            SmartFoxHandler.this.onConnectionRetry(id);
        }

        @Override
        public void onConnectionResume() {
            SmartFoxHandler.this.onConnectionResume(id);
        }

        @Override
        public void onLogin(User user, String zone, SFSObject data) {
            SmartFoxHandler.this.onLogin(id, user, zone, data);
        }

        @Override
        public void onLoginError(int code, String message) {
            SmartFoxHandler.this.onLoginError(id, code, message);
        }

        @Override
        public void onLogout() {
            SmartFoxHandler.this.onLogout(id);
        }

        @Override
        public void onRoomJoin(Room room) {
            SmartFoxHandler.this.onRoomJoin(id, room);
        }

        @Override
        public void onRoomJoinError(String message) {
            SmartFoxHandler.this.onRoomJoinError(id, message);
        }

        @Override
        public void onUserEnterRoom(User user, Room room) {
            SmartFoxHandler.this.onUserEnterRoom(id, user, room);
        }

        @Override
        public void onUserExitRoom(User user, Room room) {
            SmartFoxHandler.this.onUserExitRoom(id, user, room);
        }

        @Override
        public void onPublicMessage(Room room, User user, String message, SFSObject data) {
            SmartFoxHandler.this.onPublicMessage(id, room, user, message, data);
        }

        @Override
        public void onPrivateMessage(User user, String message, SFSObject data) {
            SmartFoxHandler.this.onPrivateMessage(id, user, message, data);
        }

        @Override
        public void onExtensionResponse(String command, SFSObject params) {
            SmartFoxHandler.this.onExtensionResponse(id, command, params);
        }

        @Override
        public void onRoomVariablesUpdate(Room room, List<String> changedNames) {
            SmartFoxHandler.this.onRoomVariablesUpdate(id, room, changedNames);
        }

        @Override
        public void onUserVariablesUpdate(User user, List<String> changedNames) {
            SmartFoxHandler.this.onUserVariablesUpdate(id, user, changedNames);
        }
    }

    private native void onConnection(int id, boolean success);

    private native void onConnectionLost(int id, String reason);

    private native void onConnectionRetry(int id);

    private native void onConnectionResume(int id);

    private native void onLogin(int id, User user, String zone, SFSObject data);

    private native void onLoginError(int id, int code, String message);

    private native void onLogout(int id);

    private native void onRoomJoin(int id, Room room);

    private native void onRoomJoinError(int id, String message);

    private native void onUserEnterRoom(int id, User user, Room room);

    private native void onUserExitRoom(int id, User user, Room room);

    private native void onPublicMessage(int id, Room room, User user, String message, SFSObject data);

    private native void onPrivateMessage(int id, User user, String message, SFSObject data);

    private native void onExtensionResponse(int id, String command, SFSObject params);

    private native void onRoomVariablesUpdate(int id, Room room, List<String> changedNames);

    private native void onUserVariablesUpdate(int id, User user, List<String> changedNames);
}
