-- Processes that read objects of an instance written after them through external names: a name in the
-- statement part, an alias in the process, an alias of the architecture with an implicit signal of it,
-- a concurrent assertion and an assignment, and a process of a generate body reading an instance of it.
entity sub is
  generic (step : integer := 7);
end entity;
architecture a of sub is
  signal s : integer := 0;
begin
  s <= step after 2 ns, 2 * step after 4 ns;
end architecture;

entity tb is
end entity;
architecture sim of tb is
  alias late is <<signal .tb.u1.s : integer>>;
  signal copy : integer := -1;
begin
  named : process
  begin
    wait for 3 ns;
    report "named " & integer'image(<<signal .tb.u1.s : integer>>);
    wait;
  end process;
  aliased : process
    alias s is <<signal .tb.u1.s : integer>>;
  begin
    wait on s;
    report "aliased " & integer'image(s) & " at " & time'image(now);
    wait on s;
    report "aliased " & integer'image(s) & " at " & time'image(now);
    wait;
  end process;
  stable : process
  begin
    wait for 3 ns;
    report "stable " & boolean'image(late'stable(2 ns)) & " last " & integer'image(late'last_value);
    wait for 2 ns;
    report "delayed " & integer'image(late'delayed(2 ns));
    wait;
  end process;
  assert late /= 14 report "late reaches 14" severity note;
  copy <= late + 1;
  u1 : entity work.sub;
  g : for i in 1 to 2 generate
    process
    begin
      wait for 5 ns;
      report "g " & integer'image(<<signal v.s : integer>>);
      wait;
    end process;
    v : entity work.sub generic map (step => 10 * i);
  end generate;
  process (copy)
  begin
    report "copy " & integer'image(copy);
  end process;
end architecture;
