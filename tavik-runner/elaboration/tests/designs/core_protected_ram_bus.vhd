library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mem_pkg is
  type ram_t is protected
    procedure write(addr : natural; data : std_ulogic_vector(15 downto 0); be : std_ulogic_vector(1 downto 0));
    impure function read(addr : natural) return std_ulogic_vector;
    impure function writes return natural;
  end protected;
end package;

package body mem_pkg is
  type ram_t is protected body
    type store_t is array (0 to 63) of std_ulogic_vector(15 downto 0);
    variable store : store_t := (others => (others => 'U'));
    variable count : natural := 0;
    procedure write(addr : natural; data : std_ulogic_vector(15 downto 0); be : std_ulogic_vector(1 downto 0)) is
    begin
      if be(0) = '1' then store(addr)(7 downto 0) := data(7 downto 0); end if;
      if be(1) = '1' then store(addr)(15 downto 8) := data(15 downto 8); end if;
      count := count + 1;
    end procedure;
    impure function read(addr : natural) return std_ulogic_vector is
    begin
      return store(addr);
    end function;
    impure function writes return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable ram : ram_t;
  signal clk : std_ulogic := '0';
  signal en, wr : std_ulogic := '0';
  signal addr : unsigned(5 downto 0) := (others => '0');
  signal wdata, rdata : std_ulogic_vector(15 downto 0) := (others => '0');
  signal be : std_ulogic_vector(1 downto 0) := "11";
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;

  slave : process
  begin
    wait until rising_edge(clk) and en = '1';
    if wr = '1' then
      ram.write(to_integer(addr), wdata, be);
    else
      rdata <= to_01(ram.read(to_integer(addr)), 'X');
    end if;
  end process;

  master : process
    procedure bus_write(a : natural; d : std_ulogic_vector(15 downto 0); b : std_ulogic_vector(1 downto 0);
                        signal en_s, wr_s : out std_ulogic; signal addr_s : out unsigned;
                        signal data_s : out std_ulogic_vector; signal be_s : out std_ulogic_vector) is
    begin
      wait until falling_edge(clk);
      en_s <= '1'; wr_s <= '1';
      addr_s <= to_unsigned(a, addr_s'length);
      data_s <= d; be_s <= b;
      wait until falling_edge(clk);
      en_s <= '0'; wr_s <= '0';
    end procedure;
    procedure bus_read(a : natural; variable d : out std_ulogic_vector) is
    begin
      wait until falling_edge(clk);
      en <= '1'; wr <= '0';
      addr <= to_unsigned(a, addr'length);
      wait until falling_edge(clk);
      en <= '0';
      d := rdata;
    end procedure;
    variable d : std_ulogic_vector(15 downto 0);
  begin
    bus_write(3, x"1234", "11", en, wr, addr, wdata, be);
    bus_write(4, x"ABCD", "01", en, wr, addr, wdata, be);
    bus_write(3, x"FF00", "10", en, wr, addr, wdata, be);
    bus_read(3, d);
    report "m3 " & to_hstring(d);
    assert d = x"FF34" severity error;
    bus_read(4, d);
    report "m4 " & to_string(d);
    bus_read(5, d);
    report "m5 " & to_string(d);
    report "writes " & integer'image(ram.writes) & " at " & time'image(now);
    stop <= true;
    wait;
  end process;
end architecture;
