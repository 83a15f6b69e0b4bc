library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- a peripheral on a shared tri-state data bus
entity tri_periph is
  generic (DEV_ADDR : natural; NAME : string; INIT : std_logic_vector(7 downto 0));
  port (
    clk   : in    std_logic;
    addr  : in    unsigned(3 downto 0);
    rd_n  : in    std_logic;
    wr_n  : in    std_logic;
    data  : inout std_logic_vector(7 downto 0));
end entity;

architecture rtl of tri_periph is
  signal reg : std_logic_vector(7 downto 0) := INIT;
  signal me  : boolean;
begin
  me   <= to_integer(addr) = DEV_ADDR;
  data <= reg when me and rd_n = '0' else (others => 'Z');
  process (clk)
  begin
    if rising_edge(clk) then
      if me and wr_n = '0' then
        reg <= data;
        report NAME & " <= " & to_hstring(data);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk  : std_logic := '0';
  signal addr : unsigned(3 downto 0) := x"0";
  signal rd_n, wr_n : std_logic := '1';
  signal data : std_logic_vector(7 downto 0);
  signal stop : boolean := false;
  -- two devices answer at address 5: reading there shows contention
  type cfg_t is record
    addr : natural;
    init : std_logic_vector(7 downto 0);
  end record;
  type cfgs_t is array (0 to 3) of cfg_t;
  constant CFGS : cfgs_t := ((1, x"11"), (2, x"22"), (5, x"F0"), (5, x"0F"));
begin
  clk <= not clk after 5 ns when not stop;

  devs : for i in CFGS'range generate
    d : entity work.tri_periph
      generic map (DEV_ADDR => CFGS(i).addr, NAME => "dev" & integer'image(i), INIT => CFGS(i).init)
      port map (clk, addr, rd_n, wr_n, data);
  end generate;

  cpu : process
    procedure bus_read(a : natural; variable v : out std_logic_vector(7 downto 0)) is
    begin
      wait until falling_edge(clk);
      addr <= to_unsigned(a, 4);
      rd_n <= '0';
      data <= (others => 'Z');
      wait until rising_edge(clk);
      v := data;
      rd_n <= '1';
    end procedure;
    procedure bus_write(a : natural; v : std_logic_vector(7 downto 0)) is
    begin
      wait until falling_edge(clk);
      addr <= to_unsigned(a, 4);
      data <= v;
      wr_n <= '0';
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      wr_n <= '1';
      data <= (others => 'Z');
    end procedure;
    variable v : std_logic_vector(7 downto 0);
  begin
    data <= (others => 'Z');
    for a in 0 to 5 loop
      bus_read(a, v);
      report "read " & integer'image(a) & ": " & to_string(v);
    end loop;
    bus_write(2, x"A7");
    bus_read(2, v);
    assert v = x"A7" report "write-back failed: " & to_hstring(v) severity error;
    bus_write(5, x"3C");
    bus_read(5, v);
    assert v = x"3C" report "both devices at 5 should hold 3C: " & to_string(v) severity error;
    bus_read(0, v);
    assert v = "ZZZZZZZZ" report "nobody drives address 0" severity error;
    report "bus test done at " & time'image(now);
    stop <= true;
    std.env.finish;
  end process;
end architecture;
