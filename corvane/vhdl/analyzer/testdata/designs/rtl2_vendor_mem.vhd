-- Memories in vendor-template style: true dual-port RAM with two clocks and
-- read-first/write-first ports, a byte-enable RAM, a sine ROM computed with
-- math_real, a shift-register LUT, and synthesis attributes of several tool
-- families (ram_style, rom_style, syn_ramstyle, ramstyle, keep, mark_debug,
-- ASYNC_REG, dont_touch, preserve) on signals, entities and labels.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package r2vm_mem_pkg is
  function clog2 (n : positive) return natural;
  function max (a, b : integer) return integer;
  type write_mode_t is (READ_FIRST, WRITE_FIRST, NO_CHANGE);
  function to_mode (s : string) return write_mode_t;

  attribute ram_style    : string;
  attribute rom_style    : string;
  attribute syn_ramstyle : string;
  attribute ramstyle     : string;
  attribute keep         : string;
  attribute mark_debug   : string;
  attribute async_reg    : string;
  attribute dont_touch   : string;
  attribute preserve     : boolean;
  attribute syn_keep     : boolean;
  attribute shreg_extract : string;
end package r2vm_mem_pkg;

package body r2vm_mem_pkg is
  function clog2 (n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function clog2;

  function max (a, b : integer) return integer is
  begin
    if a > b then return a; else return b; end if;
  end function max;

  function to_mode (s : string) return write_mode_t is
  begin
    if s = "WRITE_FIRST" or s = "write_first" then
      return WRITE_FIRST;
    elsif s = "NO_CHANGE" or s = "no_change" then
      return NO_CHANGE;
    end if;
    return READ_FIRST;
  end function to_mode;
end package body r2vm_mem_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2vm_mem_pkg.all;

entity r2vm_tdp_ram is
  generic (
    DATA_W     : positive := 18;
    DEPTH      : positive := 1024;
    MODE_A     : string   := "READ_FIRST";
    MODE_B     : string   := "WRITE_FIRST";
    RAM_STYLE_G : string  := "block"
  );
  port (
    clka  : in  std_logic;
    ena   : in  std_logic;
    wea   : in  std_logic;
    addra : in  std_logic_vector(clog2(DEPTH) - 1 downto 0);
    dina  : in  std_logic_vector(DATA_W - 1 downto 0);
    douta : out std_logic_vector(DATA_W - 1 downto 0);
    clkb  : in  std_logic;
    enb   : in  std_logic;
    web   : in  std_logic;
    addrb : in  std_logic_vector(clog2(DEPTH) - 1 downto 0);
    dinb  : in  std_logic_vector(DATA_W - 1 downto 0);
    doutb : out std_logic_vector(DATA_W - 1 downto 0)
  );
end entity r2vm_tdp_ram;

architecture rtl of r2vm_tdp_ram is
  type ram_t is array (0 to DEPTH - 1) of std_logic_vector(DATA_W - 1 downto 0);
  signal ram : ram_t := (others => (others => '0'));
  attribute ram_style of ram : signal is RAM_STYLE_G;
  attribute syn_ramstyle of ram : signal is "block_ram";
  constant MA : write_mode_t := to_mode(MODE_A);
  constant MB : write_mode_t := to_mode(MODE_B);
begin
  port_a : process (clka)
  begin
    if rising_edge(clka) then
      if ena = '1' then
        case MA is
          when READ_FIRST =>
            douta <= ram(to_integer(unsigned(addra)));
            if wea = '1' then
              ram(to_integer(unsigned(addra))) <= dina;
            end if;
          when WRITE_FIRST =>
            if wea = '1' then
              ram(to_integer(unsigned(addra))) <= dina;
              douta <= dina;
            else
              douta <= ram(to_integer(unsigned(addra)));
            end if;
          when NO_CHANGE =>
            if wea = '1' then
              ram(to_integer(unsigned(addra))) <= dina;
            else
              douta <= ram(to_integer(unsigned(addra)));
            end if;
        end case;
      end if;
    end if;
  end process port_a;

  -- Port B only reads when both ports write in this model (one driver per
  -- signal); the mode still selects when the output follows the input.
  port_b : process (clkb)
    variable addr_i : natural range 0 to DEPTH - 1;
  begin
    if clkb'event and clkb = '1' then
      addr_i := to_integer(unsigned(addrb));
      if enb = '1' then
        if web = '1' and MB /= READ_FIRST then
          doutb <= dinb;
        else
          doutb <= ram(addr_i);
        end if;
      end if;
    end if;
  end process port_b;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2vm_mem_pkg.all;

entity r2vm_be_ram is
  generic (
    BYTES   : positive := 4;
    ADDR_W  : positive := 9;
    INIT_HEX : std_logic_vector := x"DEADBEEF"
  );
  port (
    clk  : in  std_logic;
    we   : in  std_logic_vector(BYTES - 1 downto 0);
    addr : in  unsigned(ADDR_W - 1 downto 0);
    din  : in  std_logic_vector(8 * BYTES - 1 downto 0);
    dout : out std_logic_vector(8 * BYTES - 1 downto 0)
  );
  attribute dont_touch of r2vm_be_ram : entity is "true";
end entity r2vm_be_ram;

architecture rtl of r2vm_be_ram is
  subtype word_t is std_logic_vector(8 * BYTES - 1 downto 0);
  type mem_t is array (0 to 2 ** ADDR_W - 1) of word_t;

  function init_mem return mem_t is
    variable m : mem_t;
  begin
    for i in m'range loop
      m(i) := std_logic_vector(resize(unsigned(INIT_HEX), word_t'length) + to_unsigned(i, word_t'length));
    end loop;
    return m;
  end function init_mem;

  signal mem : mem_t := init_mem;
  signal rd_q : word_t;
  attribute ramstyle of mem : signal is "M20K, no_rw_check";
  attribute keep of rd_q : signal is "true";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      for b in 0 to BYTES - 1 loop
        if we(b) = '1' then
          mem(to_integer(addr))(8 * b + 7 downto 8 * b) <= din(8 * b + 7 downto 8 * b);
        end if;
      end loop;
      rd_q <= mem(to_integer(addr));
    end if;
  end process;
  dout <= rd_q;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.r2vm_mem_pkg.all;

entity r2vm_sine_rom is
  generic (
    PHASE_W : positive := 10;
    AMP_W   : positive := 12;
    GAIN    : real     := 0.95
  );
  port (
    clk   : in  std_logic;
    phase : in  unsigned(PHASE_W - 1 downto 0);
    sine  : out signed(AMP_W - 1 downto 0)
  );
end entity r2vm_sine_rom;

architecture rtl of r2vm_sine_rom is
  constant N    : positive := 2 ** PHASE_W;
  constant AMAX : real     := real(2 ** (AMP_W - 1) - 1) * GAIN;
  type rom_t is array (0 to N - 1) of signed(AMP_W - 1 downto 0);

  function make_rom return rom_t is
    variable r : rom_t;
    variable x : real;
  begin
    for i in rom_t'range loop
      x := sin(MATH_2_PI * real(i) / real(N));
      r(i) := to_signed(integer(round(AMAX * x)), AMP_W);
    end loop;
    return r;
  end function;

  constant ROM : rom_t := make_rom;
  signal q : signed(AMP_W - 1 downto 0) := (others => '0');
  attribute rom_style of q : signal is "block";
  attribute mark_debug of q : signal is "true";
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      q <= ROM(to_integer(phase));
    end if;
  end process;
  sine <= q;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.r2vm_mem_pkg.all;

entity r2vm_sync_srl is
  generic (STAGES : positive := 3; DELAY : positive := 16);
  port (
    clk    : in  std_logic;
    async  : in  std_logic;
    synced : out std_logic;
    tap    : in  natural range 0 to DELAY - 1;
    srl_in : in  std_logic;
    srl_out : out std_logic
  );
end entity;

architecture rtl of r2vm_sync_srl is
  signal sync_ff : std_logic_vector(STAGES - 1 downto 0) := (others => '0');
  signal sr      : std_logic_vector(0 to DELAY - 1);
  attribute async_reg of sync_ff : signal is "TRUE";
  attribute preserve of sync_ff : signal is true;
  attribute syn_keep of sync_ff : signal is true;
  attribute shreg_extract of sync_ff : signal is "no";
  attribute shreg_extract of sr : signal is "yes";
begin
  sync_p : process (clk) begin
    if rising_edge(clk) then
      sync_ff <= sync_ff(sync_ff'high - 1 downto 0) & async;
    end if;
  end process;
  synced <= sync_ff(sync_ff'left);

  srl_p : process (clk) begin
    if rising_edge(clk) then
      sr <= srl_in & sr(0 to sr'right - 1);
    end if;
  end process;
  srl_out <= sr(tap);
end architecture;
