package sfs2x.client;

import com.smartfoxserver.v2.entities.data.SFSObject;

import gameserver.ScriptedGameServer;

import java.util.HashMap;
import java.util.List;
import java.util.Map;

import sfs2x.client.entities.Room;
import sfs2x.client.entities.User;

/**
 * The game-server client. It opens no socket: requests go to the scripted game server
 * of this JVM, which answers through the listener when it delivers its events (on the
 * thread that advances it, the engine thread). A disposed client gets nothing more.
 */
public class SmartFox {
    /** What the client reports; the app's handler turns each into a native call. */
    public interface Listener {
        void onConnection(boolean success);

        void onConnectionLost(String reason);

        void onConnectionRetry();

        void onConnectionResume();

        void onLogin(User user, String zone, SFSObject data);

        void onLoginError(int code, String message);

        void onLogout();

        void onRoomJoin(Room room);

        void onRoomJoinError(String message);

        void onUserEnterRoom(User user, Room room);

        void onUserExitRoom(User user, Room room);

        void onPublicMessage(Room room, User user, String message, SFSObject data);

        void onPrivateMessage(User user, String message, SFSObject data);

        void onExtensionResponse(String command, SFSObject params);

        void onRoomVariablesUpdate(Room room, List<String> changedNames);

        void onUserVariablesUpdate(User user, List<String> changedNames);
    }

    private Listener listener;
    private boolean connecting;
    private boolean connected;
    private boolean disposed;
    private boolean lagMonitor;
    private User mySelf;
    private Room lastJoinedRoom;
    private final Map<Integer, Room> rooms = new HashMap<>();

    public SmartFox() {
    }

    public void setListener(Listener listener) {
        this.listener = listener;
    }

    public boolean isConnecting() {
        return connecting;
    }

    public boolean isConnected() {
        return connected;
    }

    public boolean isLagMonitorEnabled() {
        return lagMonitor;
    }

    public void enableLagMonitor(boolean enabled) {
        lagMonitor = enabled;
    }

    public User getMySelf() {
        return mySelf;
    }

    public Room getLastJoinedRoom() {
        return lastJoinedRoom;
    }

    public Room getRoomById(int id) {
        return rooms.get(id);
    }

    public boolean isDisposed() {
        return disposed;
    }

    // Requests, handed to the scripted server.

    public void connect(String host, int port, String zone, boolean flag) {
        if (disposed || connecting || connected) {
            return;
        }
        connecting = true;
        ScriptedGameServer.connect(this, host, port, zone, flag);
    }

    /** The connection ends; the listener hears of it as a loss for the reason "manual". */
    public void disconnect() {
        if (disposed || !(connected || connecting)) {
            return;
        }
        ScriptedGameServer.disconnect(this);
    }

    public void login(String userName, String password, String zone, SFSObject params) {
        if (disposed) {
            return;
        }
        ScriptedGameServer.login(this, userName, password, zone, params);
    }

    public void sendExtension(String command, SFSObject params, Room room) {
        if (disposed) {
            return;
        }
        ScriptedGameServer.extension(this, command, params, room);
    }

    /** Forgets the connection without a word to the listener (a client being replaced). */
    public void dispose() {
        if (disposed) {
            return;
        }
        disposed = true;
        connecting = false;
        connected = false;
        ScriptedGameServer.forget(this);
        listener = null;
    }

    // Events from the server, applied to the client's state and passed on.

    public void deliverConnection(boolean success) {
        connecting = false;
        connected = success;
        if (listener != null) {
            listener.onConnection(success);
        }
    }

    public void deliverConnectionLost(String reason) {
        connecting = false;
        connected = false;
        mySelf = null;
        lastJoinedRoom = null;
        rooms.clear();
        if (listener != null) {
            listener.onConnectionLost(reason);
        }
    }

    public void deliverLogin(User user, String zone, SFSObject data) {
        mySelf = user;
        if (listener != null) {
            listener.onLogin(user, zone, data);
        }
    }

    public void deliverLoginError(int code, String message) {
        if (listener != null) {
            listener.onLoginError(code, message);
        }
    }

    public void deliverRoomJoin(Room room) {
        rooms.put(room.getId(), room);
        if (mySelf != null && room.getUserById(mySelf.getId()) == null) {
            room.addUser(mySelf);
        }
        lastJoinedRoom = room;
        if (listener != null) {
            listener.onRoomJoin(room);
        }
    }

    public void deliverRoomJoinError(String message) {
        if (listener != null) {
            listener.onRoomJoinError(message);
        }
    }

    public void deliverUserEnterRoom(User user, int roomId) {
        Room room = rooms.get(roomId);
        if (room == null) {
            return;
        }
        room.addUser(user);
        if (listener != null) {
            listener.onUserEnterRoom(user, room);
        }
    }

    public void deliverExtensionResponse(String command, SFSObject params) {
        if (listener != null) {
            listener.onExtensionResponse(command, params);
        }
    }
}
