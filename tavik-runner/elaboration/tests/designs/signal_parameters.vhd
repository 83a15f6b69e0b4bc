-- Procedures with signal formals: a driven formal, a waited-on formal, an inout formal and an in formal.


entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal data : bit := '0';
  signal count : integer := 0;
  signal done : boolean := false;

  -- Drives a pulse of one clock period on a signal formal.
  procedure pulse (signal s : out bit; signal c : in bit) is
  begin
    wait until rising_edge(c);
    s <= '1';
    wait until rising_edge(c);
    s <= '0';
  end procedure;

  procedure add (signal total : inout integer; amount : integer) is
  begin
    total <= total + amount;
    wait for 0 ns;
  end procedure;

  procedure show (signal value : in integer) is
  begin
    report "count = " & integer'image(value) & ", event " & boolean'image(value'event);
  end procedure;
begin
  clk <= not clk after 5 ns when not done;

  stimulus : process
  begin
    pulse(data, clk);
    add(count, 3);
    add(count, 4);
    show(count);
    wait for 1 ns;
    done <= true;
    wait;
  end process;

  watch : process (data)
  begin
    report "data = " & bit'image(data);
  end process;
end architecture sim;
