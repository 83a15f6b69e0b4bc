use std.env.all;
entity tb is
  type watchdog_t is protected
    procedure kick(t : time);
    procedure check(t : time; limit : time);
    impure function kicks return natural;
  end protected;
end entity;
architecture a of tb is
  type watchdog_t is protected body
    type log_file is file of integer;
    file log : log_file open write_mode is "wd.bin";
    variable last : time := 0 ns;
    variable n : natural := 0;
    procedure kick(t : time) is
    begin
      last := t;
      n := n + 1;
      write(log, t / 1 ns);
    end procedure;
    procedure check(t : time; limit : time) is
    begin
      if t - last > limit then
        report "watchdog expired at " & time'image(t) & " last kick " & time'image(last) severity warning;
        file_close(log);
        stop(4);
      end if;
    end procedure;
    impure function kicks return natural is begin return n; end function;
  end protected body;
  shared variable wd : watchdog_t;
  signal clk : bit := '0';
begin
  clk <= not clk after 5 ns;
  kicker : process
  begin
    for i in 1 to 5 loop
      wait for 7 ns * i;
      wd.kick(now);
    end loop;
    wait;
  end process;
  monitor : process (clk)
  begin
    if clk = '1' then
      wd.check(now, 36 ns);
    end if;
  end process;
  reader : process
    type log_file is file of integer;
    file f : log_file;
    variable v : integer;
  begin
    wait for 200 ns;
    report "not reached";
    wait;
  end process;
end;
