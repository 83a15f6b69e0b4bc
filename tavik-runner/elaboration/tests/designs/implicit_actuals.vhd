entity child is
  port (a : in integer);
end entity;
architecture rtl of child is
begin
  process
  begin
    wait on a;
    report "child: a = " & integer'image(a) & ", a'stable(1 ns) = " & boolean'image(a'stable(1 ns));
  end process;
end architecture;

entity tb is
end entity;
architecture sim of tb is
  component child is
    port (a : in integer);
  end component;
  signal s : integer := 0;

  procedure show(signal x : in integer; name : string) is
  begin
    report name & " = " & integer'image(x) & ", event = " & boolean'image(x'event);
  end procedure;
begin
  c : child port map (a => s'delayed(1 ns));
  s <= 1 after 2 ns, 2 after 4 ns;

  watcher : process (all)
  begin
    if s'stable(1500 ps) and now > 0 ns then
      report "all: s'stable(1500 ps) at " & time'image(now);
    end if;
  end process;

  calls : process
  begin
    wait on s'delayed(500 ps);
    show(s'delayed(500 ps), "s'delayed(500 ps)");
    wait on s'delayed(500 ps);
    show(s'delayed(500 ps), "s'delayed(500 ps)");
    wait;
  end process;
end architecture;
