-- library bus_lib
-- records, arrays of records, unconstrained arrays of unconstrained arrays, physical types
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_types_pkg is
  type slv_array_t is array (natural range <>) of std_logic_vector;
  type slv_matrix_t is array (natural range <>, natural range <>) of std_logic;
  subtype byte_t is std_logic_vector(7 downto 0);
  subtype word_array_t is slv_array_t(open)(31 downto 0);
  subtype byte_array4_t is slv_array_t(0 to 3)(7 downto 0);
  type unsigned_array_t is array (natural range <>) of unsigned;

  type frequency_t is range 0 to integer'high
    units
      Hz;
      kHz = 1000 Hz;
      MHz = 1000 kHz;
    end units;

  type voltage_t is range -100_000_000 to 100_000_000
    units
      uV;
      mV = 1000 uV;
      V = 1000 mV;
    end units;

  type burst_t is (single, incr, wrap);
  type axi_req_t is record
    addr : unsigned(31 downto 0);
    data : std_logic_vector;
    strb : std_logic_vector;
    burst : burst_t;
    len : natural range 0 to 255;
    valid : std_logic;
  end record;
  subtype axi32_req_t is axi_req_t(data(31 downto 0), strb(3 downto 0));
  type axi32_req_array_t is array (natural range <>) of axi32_req_t;

  type reg_desc_t is record
    name : string(1 to 8);
    offset : natural;
    reset : std_logic_vector(31 downto 0);
    writable : boolean;
  end record;
  type reg_map_t is array (natural range <>) of reg_desc_t;
  constant REG_MAP : reg_map_t := (
    0 => (name => "CTRL    ", offset => 16#00#, reset => x"0000_0001", writable => true),
    1 => (name => "STATUS  ", offset => 16#04#, reset => (others => '0'), writable => false),
    2 => ("IRQ_EN  ", 16#08#, x"0000_0000", true));

  constant CLK_FREQ : frequency_t := 100 MHz;
  constant CLK_PERIOD : time := 1 sec / (CLK_FREQ / 1 Hz);
  constant VREF : voltage_t := 3300 mV;

  function to_slv_array(v : std_logic_vector; width : positive) return slv_array_t;
  function flatten(a : slv_array_t) return std_logic_vector;
  function find_reg(name : string) return integer;
  function element_width(a : slv_array_t) return natural;
  procedure clear(signal r : out axi32_req_t);

  constant NULL_REQ : axi32_req_t := (addr => (others => '0'), data => (others => '0'),
                                      strb => (others => '0'), burst => incr, len => 0, valid => '0');
end package;

package body bus_types_pkg is
  function to_slv_array(v : std_logic_vector; width : positive) return slv_array_t is
    constant n : natural := v'length / width;
    variable r : slv_array_t(0 to n - 1)(width - 1 downto 0);
    constant vn : std_logic_vector(v'length - 1 downto 0) := v;
  begin
    for i in r'range loop
      r(i) := vn((i + 1) * width - 1 downto i * width);
    end loop;
    return r;
  end function;

  function flatten(a : slv_array_t) return std_logic_vector is
    constant w : natural := a(a'low)'length;
    variable r : std_logic_vector(a'length * w - 1 downto 0);
    variable k : natural := 0;
  begin
    for i in a'reverse_range loop
      r(k * w + w - 1 downto k * w) := a(i);
      k := k + 1;
    end loop;
    return r;
  end function;

  function find_reg(name : string) return integer is
  begin
    for i in REG_MAP'range loop
      if REG_MAP(i).name(1 to name'length) = name then
        return i;
      end if;
    end loop;
    return -1;
  end function;

  function element_width(a : slv_array_t) return natural is
  begin
    return a(a'low)'length;
  end function;

  procedure clear(signal r : out axi32_req_t) is
  begin
    r <= NULL_REQ;
  end procedure;
end package body;

context bus_ctx is
  library ieee, bus_lib;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  use bus_lib.bus_types_pkg.all;
end context;
