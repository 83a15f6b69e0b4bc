entity tb is
end entity tb;

architecture sim of tb is
  signal x, y : integer := 0;
  signal total : integer := 0;
  signal clk : bit := '0';
  procedure watch (signal s : in integer; name : in string) is
  begin
    report name & " = " & integer'image(s);
  end procedure;
  procedure add (signal a, b : in integer; signal sum : out integer) is
  begin
    sum <= a + b;
  end procedure;
  procedure ticker (signal c : inout bit; constant period : in time; constant n : in natural) is
  begin
    for i in 1 to n loop
      wait for period / 2;
      c <= not c;
    end loop;
    wait;
  end procedure;
begin
  watch(x, "x");
  labelled : watch(s => total, name => "total");
  add(x, y, total);
  ticker(clk, 4 ns, 4);
  postponed watch(y, "y");

  stim : process
  begin
    x <= 2;
    wait for 1 ns;
    y <= 5;
    wait until clk = '0' and clk'event;
    assert now = 4 ns and total = 7;
    report "clk fell at " & time'image(now);
    wait;
  end process;
end architecture sim;
