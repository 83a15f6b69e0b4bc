-- Memories with numeric_std_unsigned, a user-resolved bus, a context declaration and
-- configurations.
context rtl_context is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context rtl_context;

library ieee;
use ieee.std_logic_1164.all;

package wired_pkg is
  type drive_t is (Z, L, H, CONFLICT);
  type drive_vector_t is array (natural range <>) of drive_t;
  function resolve_drive (d : drive_vector_t) return drive_t;
  subtype wired_t is resolve_drive drive_t;
  type wired_vector_t is array (natural range <>) of wired_t;
  subtype wired_byte_t is (resolve_drive) drive_vector_t(7 downto 0);
end package;

package body wired_pkg is
  function resolve_drive (d : drive_vector_t) return drive_t is
    variable r : drive_t := Z;
  begin
    for i in d'range loop
      if d(i) /= Z then
        if r = Z then
          r := d(i);
        elsif r /= d(i) then
          return CONFLICT;
        end if;
      end if;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;

entity single_port_ram is
  generic (ADDR_W : positive := 10; DATA_W : positive := 16; INIT_FILE : string := "");
  port (
    clk  : in  std_logic;
    we   : in  std_logic;
    addr : in  std_logic_vector(ADDR_W - 1 downto 0);
    din  : in  std_logic_vector(DATA_W - 1 downto 0);
    dout : out std_logic_vector(DATA_W - 1 downto 0)
  );
end entity;

architecture rtl of single_port_ram is
  type ram_t is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(DATA_W - 1 downto 0);

  impure function init_ram return ram_t is
    variable r : ram_t;
  begin
    for i in r'range loop
      r(i) := to_slv(i mod 2 ** DATA_W, DATA_W);
    end loop;
    return r;
  end function;

  signal ram : ram_t := init_ram;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        ram(to_integer(addr)) <= din;
      end if;
      dout <= ram(to_integer(addr));
    end if;
  end process;
end architecture;

architecture write_first of single_port_ram is
  type ram_t is array (natural range <>) of std_logic_vector(DATA_W - 1 downto 0);
  signal ram : ram_t(0 to 2 ** ADDR_W - 1);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        ram(to_integer(addr)) <= din;
        dout <= din;
      else
        dout <= ram(to_integer(addr));
      end if;
    end if;
  end process;
end architecture;

context work.rtl_context;
use work.wired_pkg.all;

entity mem_system is
  port (
    clk  : in  std_logic;
    we   : in  std_logic;
    addr : in  std_logic_vector(11 downto 0);
    din  : in  std_logic_vector(15 downto 0);
    dout : out std_logic_vector(15 downto 0);
    wired : out drive_t
  );
end entity;

architecture structural of mem_system is
  component single_port_ram is
    generic (ADDR_W : positive := 10; DATA_W : positive := 16; INIT_FILE : string := "");
    port (
      clk  : in  std_logic;
      we   : in  std_logic;
      addr : in  std_logic_vector(ADDR_W - 1 downto 0);
      din  : in  std_logic_vector(DATA_W - 1 downto 0);
      dout : out std_logic_vector(DATA_W - 1 downto 0));
  end component;
  signal bank_out : std_logic_vector(31 downto 0);
  signal bank_we  : std_logic_vector(1 downto 0);
  signal shared_line : wired_t;
  signal lines : wired_vector_t(0 to 3);
  signal byte_bus : wired_byte_t;
begin
  bank_we(0) <= we and not addr(11);
  bank_we(1) <= we and addr(11);

  banks : for b in 0 to 1 generate
    ram : single_port_ram
      generic map (ADDR_W => 11, DATA_W => 16)
      port map (
        clk  => clk,
        we   => bank_we(b),
        addr => addr(10 downto 0),
        din  => din,
        dout => bank_out(16 * b + 15 downto 16 * b));
  end generate;

  dout <= bank_out(31 downto 16) when addr(11) = '1' else bank_out(15 downto 0);

  shared_line <= H when we = '1' else Z;
  shared_line <= L when addr(0) = '1' else Z;
  lines(0) <= shared_line;
  byte_bus <= (others => Z);
  wired <= shared_line;
end architecture;

configuration mem_system_cfg of mem_system is
  for structural
    for banks(0)
      for ram : single_port_ram
        use entity work.single_port_ram(rtl);
      end for;
    end for;
    for banks(1)
      for all : single_port_ram
        use entity work.single_port_ram(write_first)
          generic map (ADDR_W => 11, DATA_W => 16, INIT_FILE => "bank1.hex");
      end for;
    end for;
  end for;
end configuration;

configuration ram_cfg of single_port_ram is
  for write_first
  end for;
end configuration ram_cfg;
