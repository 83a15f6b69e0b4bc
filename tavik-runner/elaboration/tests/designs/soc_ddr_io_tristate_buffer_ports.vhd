-- Pad-level logic of a memory interface: a DDR output register that sends
-- one nibble on each clock edge (rising_edge and falling_edge processes
-- with a clock enable and an asynchronous reset), a DDR input capture, a
-- shared inout data bus with 'Z' turnaround between two transceivers, and
-- a buffer port counter read back inside its own entity. A weak pull-up
-- ('H') shows the idle bus level.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ddr_out is
  port (clk, ce, arst : in std_logic;
        d_rise, d_fall : in std_logic_vector(3 downto 0);
        q : out std_logic_vector(3 downto 0));
end entity;

architecture rtl of ddr_out is
  signal r, f : std_logic_vector(3 downto 0) := (others => '0');
begin
  pr : process (clk, arst)
  begin
    if arst = '1' then
      r <= (others => '0');
    elsif rising_edge(clk) then
      if ce = '1' then r <= d_rise; end if;
    end if;
  end process;
  pf : process (clk, arst)
  begin
    if arst = '1' then
      f <= (others => '0');
    elsif falling_edge(clk) then
      if ce = '1' then f <= d_fall; end if;
    end if;
  end process;
  q <= r when clk = '0' else f;   -- output mux as in a pad cell: rise data in the low phase
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity ddr_in is
  port (clk, srst : in std_logic; d : in std_logic_vector(3 downto 0);
        q : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of ddr_in is
  signal hi : std_logic_vector(3 downto 0);
begin
  process (clk)
  begin
    if clk'event and clk = '0' then
      hi <= d;
    end if;
  end process;
  process (clk)
  begin
    if clk'event and clk = '1' then
      if srst = '1' then q <= (others => '0'); else q <= hi & d; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity transceiver is
  port (oe : in std_logic;
        tx : in std_logic_vector(7 downto 0);
        rx : out std_logic_vector(7 downto 0);
        pad : inout std_logic_vector(7 downto 0);
        count : buffer unsigned(3 downto 0) := (others => '0'));
end entity;

architecture rtl of transceiver is
begin
  pad <= tx when oe = '1' else (others => 'Z');
  rx <= to_x01(pad);
  -- counts the values this side has received
  process (pad)
  begin
    if oe = '0' and is_x(pad) = false and to_x01(pad) /= x"FF" then
      count <= count + 1;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal ce, arst, srst : std_logic := '1';
  signal dr, df, dq : std_logic_vector(3 downto 0) := "0000";
  signal cap : std_logic_vector(7 downto 0);
  signal oe_a, oe_b : std_logic := '0';
  signal tx_a, tx_b, rx_a, rx_b : std_logic_vector(7 downto 0) := (others => '0');
  signal bus_pad : std_logic_vector(7 downto 0);
  signal cnt_a, cnt_b : unsigned(3 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  bus_pad <= (others => 'H');

  o : entity work.ddr_out port map (clk, ce, arst, dr, df, dq);
  i : entity work.ddr_in port map (clk, srst, dq, cap);
  a : entity work.transceiver port map (oe_a, tx_a, rx_a, bus_pad, cnt_a);
  b : entity work.transceiver port map (oe => oe_b, tx => tx_b, rx => rx_b, pad => bus_pad, count => cnt_b);

  ddr : process
    variable got : std_logic_vector(7 downto 0);
  begin
    wait for 12 ns;
    arst <= '0'; srst <= '0';
    for n in 1 to 6 loop
      wait until falling_edge(clk);
      dr <= std_logic_vector(to_unsigned(n, 4));
      df <= std_logic_vector(to_unsigned(15 - n, 4));
      ce <= '0' when n = 4 else '1';
    end loop;
    wait until falling_edge(clk);
    ce <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    report "captured ddr byte " & to_hstring(cap);
    arst <= '1';
    wait for 1 ns;
    assert dq = "0000" report "async reset of ddr output" severity error;
    wait;
  end process;

  mon : process (clk)
  begin
    if rising_edge(clk) and srst = '0' and now > 30 ns and now < 110 ns then
      report "ddr word " & to_hstring(cap);
    end if;
  end process;

  turn : process
  begin
    wait for 3 ns;
    assert bus_pad = "HHHHHHHH" report "idle bus not pulled up" severity error;
    for n in 0 to 3 loop
      tx_a <= std_logic_vector(to_unsigned(16 * n + 1, 8)); oe_a <= '1';
      wait for 10 ns;
      assert rx_b = tx_a report "b did not see a" severity error;
      oe_a <= '0';
      wait for 5 ns;                      -- turnaround: bus floats
      assert rx_a = x"FF" report "bus not released" severity error;
      tx_b <= std_logic_vector(to_unsigned(16 * n + 2, 8)); oe_b <= '1';
      wait for 10 ns;
      assert rx_a = tx_b report "a did not see b" severity error;
      oe_b <= '0';
      wait for 5 ns;
    end loop;
    oe_a <= '1'; oe_b <= '1';
    wait for 1 ns;
    report "contention gives " & to_string(bus_pad) & ", counts a=" & to_string(cnt_a) & " b=" & to_string(cnt_b);
    oe_a <= '0'; oe_b <= '0';
    wait for 200 ns;
    done <= true;
    wait;
  end process;
end architecture;
