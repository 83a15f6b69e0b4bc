library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_ulogic := '0';
  signal req, ack : std_ulogic := '0';
  signal data : std_ulogic_vector(7 downto 0) := (others => '0');
  signal edges : natural := 0;
  signal a, b, y_all : natural := 0;
  signal sum_conc : natural := 0;

  procedure wait_cycles(signal c : in std_ulogic; n : positive) is
  begin
    for i in 1 to n loop
      wait until rising_edge(c);
    end loop;
  end procedure;

  function to_unsigned_local(v : natural; n : positive) return std_ulogic_vector is
    variable r : std_ulogic_vector(n - 1 downto 0);
    variable x : natural := v;
  begin
    for i in 0 to n - 1 loop
      if x mod 2 = 1 then
        r(i) := '1';
      else
        r(i) := '0';
      end if;
      x := x / 2;
    end loop;
    return r;
  end function;

  procedure handshake(signal r : out std_ulogic; signal k : in std_ulogic; signal d : out std_ulogic_vector; value : natural; timeout : time) is
  begin
    d <= std_ulogic_vector(to_unsigned_local(value, d'length));
    r <= '1';
    wait until k = '1' for timeout;
    assert k = '1' report "no acknowledge" severity error;
    r <= '0';
    if k = '1' then
      wait until k = '0';
    end if;
  end procedure;

  procedure add(signal l, r : in natural; signal s : out natural) is
  begin
    s <= l + r;
  end procedure;

  procedure count_rises(signal c : in std_ulogic; signal n : inout natural) is
  begin
    if c'event and c = '1' then
      n <= n + 1;
    end if;
  end procedure;
begin
  clk <= not clk after 5 ns when now < 200 ns;

  -- concurrent procedure calls wake on their signal parameters of mode in
  add(a, b, sum_conc);
  count_rises(clk, edges);

  -- process (all) reads a and b
  comb : process (all)
  begin
    y_all <= a * 10 + b;
  end process;

  responder : process
  begin
    wait until req = '1';
    wait_cycles(clk, 2);
    ack <= '1';
    wait until req = '0';
    ack <= '0';
    wait until req = '1';
    -- this time never acknowledge
    wait;
  end process;

  main : process
    variable t0 : time;
  begin
    a <= 2;
    b <= 3;
    wait for 1 ns;
    assert sum_conc = 5 and y_all = 23;
    t0 := now;
    handshake(req, ack, data, 165, 100 ns);
    assert data = x"A5" report "data " & to_hstring(data);
    report "first handshake took " & time'image(now - t0);
    wait_cycles(clk, 3);
    report "three cycles later at " & time'image(now) & " edges=" & integer'image(edges);
    t0 := now;
    handshake(req, ack, data, 7, 30 ns);
    report "done after " & time'image(now - t0);
    wait;
  end process;
end architecture sim;
