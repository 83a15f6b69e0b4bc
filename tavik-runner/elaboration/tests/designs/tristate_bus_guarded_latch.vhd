-- A shared tri-state data bus between a master and two register slaves
-- with inout ports, a guarded block as a transparent latch, propagation
-- delays with after, concurrent assertions and a wait-for clock.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bus_slave is
  generic (BASE : natural; T_OE : time := 2 ns);
  port (clk : in std_logic;
        addr : in std_logic_vector(3 downto 0);
        rd, wr : in std_logic;
        data : inout std_logic_vector(7 downto 0));
end entity;

architecture rtl of bus_slave is
  type regs_t is array (0 to 3) of std_logic_vector(7 downto 0);
  signal regs : regs_t := (others => x"00");
  signal selected : boolean;
begin
  selected <= to_integer(unsigned(addr(3 downto 2))) = BASE;
  data <= regs(to_integer(unsigned(addr(1 downto 0)))) after T_OE when selected and rd = '1'
          else (others => 'Z') after T_OE;
  process (clk)
  begin
    if rising_edge(clk) then
      if selected and wr = '1' then
        regs(to_integer(unsigned(addr(1 downto 0)))) <= data;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal addr : std_logic_vector(3 downto 0) := x"0";
  signal rd, wr : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := (others => 'Z');
  signal latch_en : std_logic := '0';
  signal latched : std_logic_vector(7 downto 0);
  signal done : boolean := false;
  signal pulse : std_logic := '0';
  signal delayed_pulse, filtered_pulse : std_logic;
begin
  clock : process
  begin
    while not done loop
      clk <= '0';
      wait for 5 ns;
      clk <= '1';
      wait for 5 ns;
    end loop;
    wait;
  end process;

  s0 : entity work.bus_slave generic map (BASE => 0) port map (clk, addr, rd, wr, data);
  s1 : entity work.bus_slave generic map (BASE => 1, T_OE => 3 ns) port map (clk, addr, rd, wr, data);

  latch : block (latch_en = '1')
  begin
    latched <= guarded data;
  end block;

  delayed_pulse <= transport pulse after 4 ns;
  filtered_pulse <= reject 3 ns inertial pulse after 4 ns;

  -- never read and write at once
  assert not (rd = '1' and wr = '1') report "read and write together" severity error;
  -- the bus is never driven with two values
  no_contention : assert now < 1 ns or data /= "XXXXXXXX" report "bus contention" severity warning;

  master : process
    procedure write_reg(a : std_logic_vector(3 downto 0); v : std_logic_vector(7 downto 0)) is
    begin
      wait until falling_edge(clk);
      addr <= a;
      data <= v;
      wr <= '1';
      wait until falling_edge(clk);
      wr <= '0';
      data <= (others => 'Z');
    end procedure;
    procedure read_reg(a : std_logic_vector(3 downto 0); v : out std_logic_vector(7 downto 0)) is
    begin
      wait until falling_edge(clk);
      addr <= a;
      rd <= '1';
      wait until rising_edge(clk);
      v := data;
      wait until falling_edge(clk);
      rd <= '0';
    end procedure;
    variable v : std_logic_vector(7 downto 0);
  begin
    write_reg(x"1", x"11");
    write_reg(x"2", x"22");
    write_reg(x"5", x"55");
    write_reg(x"7", x"77");
    read_reg(x"1", v);
    assert v = x"11" report "read 1: " & to_hstring(v) severity error;
    read_reg(x"5", v);
    assert v = x"55" report "read 5: " & to_hstring(v) severity error;
    read_reg(x"7", v);
    assert v = x"77" report "read 7: " & to_hstring(v) severity error;
    -- an address no slave answers leaves the bus floating
    read_reg(x"C", v);
    report "unmapped read: " & to_string(v);
    assert v = "ZZZZZZZZ" severity error;
    -- the latch follows the bus only while enabled
    wait until falling_edge(clk);
    addr <= x"2";
    rd <= '1';
    latch_en <= '1';
    wait for 4 ns;
    latch_en <= '0';
    rd <= '0';
    wait for 6 ns;
    report "latched " & to_hstring(latched) & ", bus " & to_string(data);
    assert latched = x"22" severity error;
    -- both slaves drive at once
    wait until falling_edge(clk);
    addr <= x"1";
    data <= x"F0";
    wait for 1 ns;
    report "master and slave idle: " & to_hstring(data);
    rd <= '1';
    wait for 4 ns;
    report "master and slave both: " & to_string(data);
    rd <= '0';
    data <= (others => 'Z');
    wait for 4 ns;
    -- pulses through transport and inertial delays
    pulse <= '1', '0' after 2 ns, '1' after 10 ns, '0' after 15 ns;
    wait for 1 ns;
    for i in 1 to 20 loop
      wait for 1 ns;
      if delayed_pulse /= filtered_pulse then
        report "at +" & integer'image(i) & " ns transport " & std_logic'image(delayed_pulse) &
               " inertial " & std_logic'image(filtered_pulse);
      end if;
    end loop;
    done <= true;
    wait;
  end process;
end architecture;
