package org.pavex2dx.cpp;

/** Prints every call. */
public class CJni {
    public static int pavexGetValue(int code) {
        System.out.println("pavexGetValue " + code);
        return 1;
    }
    public static void pavexSendMessage(int code) { System.out.println("pavexSendMessage " + code); }
    public static void sendStatistics(String name) { System.out.println("sendStatistics " + name); }
    public static void onEvent(String name, String value) { System.out.println("onEvent " + name + " " + value); }
    public static void openUrl(String url) { System.out.println("openUrl " + url); }
    public static void setCurrentLevel(int level) { System.out.println("setCurrentLevel " + level); }
}
