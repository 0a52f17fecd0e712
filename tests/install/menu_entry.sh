# Sourced by the install tests: the program a menu entry starts, read from its
# Exec line by the desktop entry format's rules (a string value's escapes,
# then a quoted or plain first word and its escapes, then %% for %).
#   menu_entry_program FILE    prints the program's path or name
menu_entry_program() {
    local line value= word= i c quoted=0
    line=$(grep -m1 '^Exec=' "$1") || return 1
    line=${line#Exec=}
    for ((i = 0; i < ${#line}; i++)); do
        c=${line:i:1}
        if [ "$c" = '\' ]; then
            i=$((i + 1))
            case ${line:i:1} in
            s) c=' ' ;; n) c=$'\n' ;; t) c=$'\t' ;; r) c=$'\r' ;; *) c=${line:i:1} ;;
            esac
        fi
        value+=$c
    done
    if [ "${value:0:1}" = '"' ]; then
        for ((i = 1; i < ${#value}; i++)); do
            c=${value:i:1}
            [ "$c" = '"' ] && { quoted=1; break; }
            if [ "$c" = '\' ]; then
                i=$((i + 1))
                c=${value:i:1}
            fi
            word+=$c
        done
        [ $quoted = 1 ] || return 1
    else
        word=${value%% *}
    fi
    printf '%s\n' "${word//%%/%}"
}
