entity tb is end;
architecture sim of tb is
  type state_t is (idle, fetch, decode, exec1, exec2, exec3, mem_rd, mem_wr, wb, trap, halt, wait_s, irq, ack, nak, retry);
  -- Alternatives branch several constants to one arm; the loop enters the case again and again.
  function classify(n : integer) return integer is
    variable r : integer := 0;
  begin
    for k in 0 to 3 loop
      case (n + k) mod 50 is
        when 1 | 3 | 5 | 7 | 9 => r := r + 1;
        when 2 | 4 | 6 | 8 => r := r + 10;
        when 11 | 13 | 17 | 19 | 23 => r := r + 100;
        when 29 | 31 | 37 | 41 | 43 | 47 => r := r + 1000;
        when 0 => r := r - 5;
        when 14 to 16 => r := r + 7;
        when others => r := r * 2 - 1;
      end case;
    end loop;
    return r;
  end function;
  function next_state(s : state_t; go : boolean) return state_t is
  begin
    case s is
      when idle => if go then return fetch; else return idle; end if;
      when fetch => return decode;
      when decode => return exec1;
      when exec1 => return exec2;
      when exec2 => if go then return exec3; else return mem_rd; end if;
      when exec3 => return mem_wr;
      when mem_rd => return wb;
      when mem_wr => return wb;
      when wb => return trap;
      when trap => return halt;
      when halt => return wait_s;
      when wait_s => return irq;
      when irq => return ack;
      when ack => if go then return nak; else return retry; end if;
      when nak => return retry;
      when retry => return idle;
    end case;
  end function;
begin
  process
    variable total : integer := 0;
    variable s : state_t := idle;
    variable visits : integer := 0;
  begin
    for i in -60 to 140 loop
      total := total + classify(i) * (i mod 7 + 1);
      s := next_state(s, i mod 3 /= 0);
      if s = idle then
        visits := visits + 1;
      end if;
      if i mod 50 = 0 then
        report "i=" & integer'image(i) & " total=" & integer'image(total) & " s=" & state_t'image(s);
      end if;
    end loop;
    report "total=" & integer'image(total) & " visits=" & integer'image(visits) & " s=" & state_t'image(s);
    wait;
  end process;
end;
