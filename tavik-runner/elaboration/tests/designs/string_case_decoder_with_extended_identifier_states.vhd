use std.textio.all;
entity tb is end;
architecture a of tb is
  type state_t is (Idle, \Load Data\, Run, \DONE\);
  signal st : state_t := Idle;
  signal clk : bit := '0';
  signal cmd : string(1 to 4) := "noop";
  function decode(c : string) return state_t is
  begin
    case c is
      when "load" => return \Load Data\;
      when "run " => return Run;
      when "stop" => return \DONE\;
      when others => return Idle;
    end case;
  end;
begin
  clk <= not clk after 5 ns when now < 60 ns;
  fsm : process (clk)
    variable l : line;
  begin
    if clk'event and clk = '1' then
      st <= decode(cmd);
      write(l, now, right, 8);
      write(l, string'(" cmd=") & cmd & " st=" & state_t'image(st));
      writeline(output, l);
    end if;
  end process;
  stim : process
    type cmds_t is array (natural range <>) of string(1 to 4);
    constant cmds : cmds_t := ("load", "run ", "Run ", "stop", "xxxx");
  begin
    for i in cmds'range loop
      cmd <= cmds(i);
      wait until clk = '1';
      report "sent " & cmds(i) & " at " & to_string(now, ns);
    end loop;
    wait;
  end process;
  mon : process (st)
  begin
    report "state -> " & state_t'image(st) & " pos " & integer'image(state_t'pos(st));
  end process;
end;
