library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axil_pkg is
  constant ADDR_W : positive := 16;
  constant DATA_W : positive := 32;
  subtype addr_t is std_logic_vector(ADDR_W - 1 downto 0);
  subtype data_t is std_logic_vector(DATA_W - 1 downto 0);
  subtype resp_t is std_logic_vector(1 downto 0);
  constant RESP_OKAY   : resp_t := "00";
  constant RESP_SLVERR : resp_t := "10";
  constant RESP_DECERR : resp_t := "11";

  -- Master to slave.
  type axil_m2s_t is record
    awaddr  : addr_t;
    awvalid : std_logic;
    wdata   : data_t;
    wstrb   : std_logic_vector(DATA_W / 8 - 1 downto 0);
    wvalid  : std_logic;
    bready  : std_logic;
    araddr  : addr_t;
    arvalid : std_logic;
    rready  : std_logic;
  end record;

  -- Slave to master.
  type axil_s2m_t is record
    awready : std_logic;
    wready  : std_logic;
    bresp   : resp_t;
    bvalid  : std_logic;
    arready : std_logic;
    rdata   : data_t;
    rresp   : resp_t;
    rvalid  : std_logic;
  end record;

  constant M2S_IDLE : axil_m2s_t := (awaddr => (others => '0'), awvalid => '0', wdata => (others => '0'),
    wstrb => (others => '0'), wvalid => '0', bready => '0', araddr => (others => '0'), arvalid => '0',
    rready => '0');
  constant S2M_IDLE : axil_s2m_t := (awready => '0', wready => '0', bresp => RESP_OKAY, bvalid => '0',
    arready => '0', rdata => (others => '0'), rresp => RESP_OKAY, rvalid => '0');

  type axil_m2s_array is array (natural range <>) of axil_m2s_t;
  type axil_s2m_array is array (natural range <>) of axil_s2m_t;

  type region_t is record
    base : natural;
    size : positive;
  end record;
  type address_map_t is array (natural range <>) of region_t;

  function decode(map_in : address_map_t; addr : addr_t) return integer;
  function is_pow2(n : positive) return boolean;
  function apply_strobe(old, new_data : data_t; strb : std_logic_vector) return data_t;
  function overlaps(map_in : address_map_t) return boolean;
end package;

package body axil_pkg is
  function decode(map_in : address_map_t; addr : addr_t) return integer is
    constant a : natural := to_integer(unsigned(addr));
  begin
    for i in map_in'range loop
      if a >= map_in(i).base and a < map_in(i).base + map_in(i).size then
        return i;
      end if;
    end loop;
    return -1;
  end function;

  function is_pow2(n : positive) return boolean is
    variable v : positive := n;
  begin
    while v mod 2 = 0 loop
      v := v / 2;
    end loop;
    return v = 1;
  end function;

  function apply_strobe(old, new_data : data_t; strb : std_logic_vector) return data_t is
    variable r : data_t := old;
    alias s : std_logic_vector(strb'length - 1 downto 0) is strb;
  begin
    for b in s'range loop
      if s(b) = '1' then
        r(b * 8 + 7 downto b * 8) := new_data(b * 8 + 7 downto b * 8);
      end if;
    end loop;
    return r;
  end function;

  function overlaps(map_in : address_map_t) return boolean is
  begin
    for i in map_in'range loop
      for j in map_in'range loop
        if i /= j and map_in(i).base < map_in(j).base + map_in(j).size and
          map_in(j).base < map_in(i).base + map_in(i).size then
          return true;
        end if;
      end loop;
    end loop;
    return false;
  end function;
end package body;
