-- A small system on a Wishbone-style bus: one master, an address decoder selecting three slaves
-- (a RAM, a GPIO block with an inout tri-state port, a read-only ID block), a shared data bus built
-- as an inout std_logic_vector with one tri-state driver per slave, port maps with element
-- associations, type conversions and expressions, arrays of unconstrained vectors, and bus-cycle
-- procedures with signal parameters called from the bench.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package wb_pkg is
  type word_array is array (natural range <>) of std_logic_vector;
  type master_out_t is record
    cyc, stb, we : std_logic;
    adr : std_logic_vector(7 downto 0);
    dat : std_logic_vector(15 downto 0);
  end record;
  type slave_map_t is record
    base, size : natural;
  end record;
  type slave_maps_t is array (natural range <>) of slave_map_t;

  procedure wb_write(signal clk : in std_logic; signal m : out master_out_t; signal ack : in std_logic;
                     addr : natural; data : std_logic_vector(15 downto 0));
  procedure wb_read(signal clk : in std_logic; signal m : out master_out_t; signal ack : in std_logic;
                    signal bus_dat : in std_logic_vector(15 downto 0); addr : natural;
                    data : out std_logic_vector(15 downto 0));
end package;

package body wb_pkg is
  constant IDLE : master_out_t := ('0', '0', '0', x"00", x"0000");

  procedure wb_write(signal clk : in std_logic; signal m : out master_out_t; signal ack : in std_logic;
                     addr : natural; data : std_logic_vector(15 downto 0)) is
  begin
    m <= ('1', '1', '1', std_logic_vector(to_unsigned(addr, 8)), data);
    wait until rising_edge(clk) and ack = '1';
    m <= IDLE;
  end procedure;

  procedure wb_read(signal clk : in std_logic; signal m : out master_out_t; signal ack : in std_logic;
                    signal bus_dat : in std_logic_vector(15 downto 0); addr : natural;
                    data : out std_logic_vector(15 downto 0)) is
  begin
    m <= ('1', '1', '0', std_logic_vector(to_unsigned(addr, 8)), x"0000");
    wait until rising_edge(clk) and ack = '1';
    data := bus_dat;
    m <= IDLE;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Drives the shared data bus only while selected for a read.
entity wb_ram is
  generic (WORDS : positive);
  port (clk : in std_logic; sel, we : in std_logic; adr : in natural range 0 to WORDS - 1;
        wdat : in std_logic_vector(15 downto 0); dat : inout std_logic_vector(15 downto 0); ack : out std_logic);
end entity;

architecture rtl of wb_ram is
  signal mem : work.wb_pkg.word_array(0 to WORDS - 1)(15 downto 0) := (others => (others => '0'));
  signal ack_i : std_logic := '0';
begin
  ack <= ack_i;
  dat <= mem(adr) when sel = '1' and we = '0' else (others => 'Z');
  process (clk)
  begin
    if rising_edge(clk) then
      ack_i <= sel and not ack_i;
      if sel = '1' and we = '1' and ack_i = '0' then
        mem(adr) <= wdat;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity wb_gpio is
  port (clk : in std_logic; sel, we : in std_logic; adr : in std_logic;
        wdat : in std_logic_vector(15 downto 0); dat : inout std_logic_vector(15 downto 0); ack : out std_logic;
        pins : inout std_logic_vector(7 downto 0));
end entity;

architecture rtl of wb_gpio is
  signal out_reg, dir_reg : std_logic_vector(7 downto 0) := (others => '0');
  signal ack_i : std_logic := '0';
begin
  ack <= ack_i;
  drive_pins : for i in pins'range generate
    pins(i) <= out_reg(i) when dir_reg(i) = '1' else 'Z';
  end generate;
  dat <= x"00" & to_x01(pins) when sel = '1' and we = '0' and adr = '0' else
         x"00" & dir_reg when sel = '1' and we = '0' and adr = '1' else
         (others => 'Z');
  process (clk)
  begin
    if rising_edge(clk) then
      ack_i <= sel and not ack_i;
      if sel = '1' and we = '1' and ack_i = '0' then
        if adr = '0' then out_reg <= wdat(7 downto 0); else dir_reg <= wdat(7 downto 0); end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity wb_id is
  generic (ID : std_logic_vector(15 downto 0));
  port (clk, sel : in std_logic; dat : out std_logic_vector(15 downto 0); ack : out std_logic);
end entity;

architecture rtl of wb_id is
  signal ack_i : std_logic := '0';
begin
  ack <= ack_i;
  dat <= ID when sel = '1' else (others => 'Z');
  ack_i <= sel and not ack_i when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity soc is
  generic (MAP_TABLE : slave_maps_t);
  port (clk : in std_logic; m : in master_out_t; dat : inout std_logic_vector(15 downto 0); ack : out std_logic;
        pins : inout std_logic_vector(7 downto 0); decode_error : out std_logic);
end entity;

architecture struct of soc is
  signal sel : std_logic_vector(MAP_TABLE'range);
  signal acks : std_logic_vector(MAP_TABLE'range);
  signal adr_n : natural range 0 to 255;
begin
  adr_n <= to_integer(unsigned(m.adr));

  decode : process (all)
  begin
    sel <= (others => '0');
    decode_error <= m.cyc and m.stb;
    for s in MAP_TABLE'range loop
      if adr_n >= MAP_TABLE(s).base and adr_n < MAP_TABLE(s).base + MAP_TABLE(s).size then
        sel(s) <= m.cyc and m.stb;
        decode_error <= '0';
      end if;
    end loop;
  end process;

  ack <= or acks;

  ram : entity work.wb_ram
    generic map (WORDS => MAP_TABLE(0).size)
    port map (clk => clk, sel => sel(0), we => m.we, adr => to_integer(unsigned(m.adr(3 downto 0))),
              wdat => m.dat, dat => dat, ack => acks(0));
  gpio : entity work.wb_gpio
    port map (clk => clk, sel => sel(1), we => m.we, adr => m.adr(0), wdat => m.dat, dat => dat,
              ack => acks(1), pins => pins);
  id : entity work.wb_id
    generic map (ID => x"C0DE")
    port map (clk, sel(2), dat, acks(2));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant MAP_TABLE : slave_maps_t := ((16#00#, 16), (16#40#, 2), (16#80#, 1));
  signal clk : std_logic := '0';
  signal m : master_out_t := ('0', '0', '0', x"00", x"0000");
  signal dat : std_logic_vector(15 downto 0);
  signal ack, decode_error : std_logic;
  signal pins : std_logic_vector(7 downto 0);
  signal stop : boolean := false;
  signal cycles : natural := 0;

  function contention(v : std_logic_vector) return boolean is
  begin
    for i in v'range loop
      if v(i) = 'X' then return true; end if;
    end loop;
    return false;
  end function;
begin
  clk <= not clk after 5 ns when not stop else '0';
  cycles <= cycles + 1 when rising_edge(clk);

  -- an external device on the upper nibble of the pins: pull-ups on 7..6, strong low on 5, pull-down on 4
  pins(7 downto 4) <= "HH0L";

  dut : entity work.soc generic map (MAP_TABLE) port map (clk, m, dat, ack, pins, decode_error);

  -- no two slaves ever drive the data bus together
  assert not contention(dat) report "data bus contention: " & to_string(dat) severity error;

  process
    variable d : std_logic_vector(15 downto 0);
    variable errors : natural := 0;
    type expect_t is record
      addr : natural;
      value : std_logic_vector(15 downto 0);
    end record;
    type expects_t is array (positive range <>) of expect_t;
  begin
    wait until rising_edge(clk);
    for i in 0 to 15 loop
      wb_write(clk, m, ack, i, std_logic_vector(to_unsigned(i * 257, 16)));
    end loop;
    wb_write(clk, m, ack, 16#41#, x"000F");   -- pins 3..0 as outputs
    wb_write(clk, m, ack, 16#40#, x"000A");   -- drive 1010
    wait until rising_edge(clk);
    for i in 0 to 15 loop
      wb_read(clk, m, ack, dat, i, d);
      if d /= std_logic_vector(to_unsigned(i * 257, 16)) then
        errors := errors + 1;
        report "ram word " & integer'image(i) & " = " & to_hstring(d) severity error;
      end if;
    end loop;
    wb_read(clk, m, ack, dat, 16#40#, d);
    report "gpio pins read " & to_string(d(7 downto 0)) & ", pins " & to_string(pins);
    assert d(7 downto 0) = "11001010" report "pins" severity error;
    wb_read(clk, m, ack, dat, 16#41#, d);
    assert d = x"000F" report "direction register" severity error;
    wb_read(clk, m, ack, dat, 16#80#, d);
    assert d = x"C0DE" report "id register " & to_hstring(d) severity error;
    m <= ('1', '1', '0', x"F0", x"0000");
    wait until falling_edge(clk);
    assert decode_error = '1' and dat = (dat'range => 'Z') report "unmapped address" severity error;
    m.cyc <= '0';
    m.stb <= '0';
    report "bus test: " & integer'image(errors) & " errors after " & integer'image(cycles) & " cycles";
    stop <= true;
    wait;
  end process;
end architecture;
