# bash completion for zelwifi-cli                                     -*- shell-script -*-

_zelwifi_cli()
{
    local cur prev words cword
    _init_completion || return

    local subcommands="ports discover read diff write at help"
    local link="--serial --baud --framing --udp --password --local-ip --rx-port --timeout"
    local -A options=(
        [ports]="--help --json"
        [discover]="--help --password --local-ip --rx-port --timeout --wait --json"
        [read]="--help $link --json --profile --show-secrets"
        [diff]="--help $link --profile --json --show-secrets"
        [write]="--help $link --profile --groups --changed-only --no-verify --follow --yes --restart --json --show-secrets"
        [at]="--help $link"
    )

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$subcommands --help --version" -- "$cur"))
        return
    fi
    local subcommand=${words[1]}
    if [[ $subcommand == help ]]; then
        ((cword == 2)) && COMPREPLY=($(compgen -W "${subcommands% help}" -- "$cur"))
        return
    fi

    case $prev in
        --serial)
            local by_id=(/dev/serial/by-id/*)
            [[ -e ${by_id[0]} ]] || by_id=()
            COMPREPLY=($(compgen -W "${by_id[*]} $(compgen -G '/dev/tty[USA]*' 2>/dev/null)" -- "$cur"))
            return
            ;;
        --profile)
            _filedir ini
            return
            ;;
        --baud)
            COMPREPLY=($(compgen -W "1200 2400 4800 9600 19200 38400 57600 115200 230400 460800" -- "$cur"))
            return
            ;;
        --framing)
            COMPREPLY=($(compgen -W "8N1 8E1 8O1 7E1 7O1 8N2" -- "$cur"))
            return
            ;;
        --groups)
            COMPREPLY=($(compgen -W "sta ap common sta,ap sta,common ap,common sta,ap,common" -- "$cur"))
            return
            ;;
        --local-ip)
            COMPREPLY=($(compgen -W "$(ip -4 -o addr show 2>/dev/null | awk '{sub(/\/.*/, "", $4); print $4}')" -- "$cur"))
            return
            ;;
        --udp | --password | --rx-port | --timeout | --wait)
            return
            ;;
    esac

    if [[ $cur == -* || $subcommand != at ]]; then
        COMPREPLY=($(compgen -W "${options[$subcommand]}" -- "$cur"))
    else
        COMPREPLY=($(compgen -W "AT+WMODE AT+WSSSID AT+WSKEY AT+WANN AT+NETP AT+WAP AT+LANN AT+UART AT+MID AT+WSCAN AT+WALK AT+Z AT+ENTM" -- "$cur"))
    fi
} &&
    complete -F _zelwifi_cli zelwifi-cli

# ex: filetype=sh
