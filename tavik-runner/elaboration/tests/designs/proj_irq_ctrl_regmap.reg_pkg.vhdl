library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package reg_pkg is
  subtype word_t is std_logic_vector(31 downto 0);
  subtype reg_name_t is string(1 to 8);
  type word_array_t is array (natural range <>) of word_t;

  -- RW: read and written; RO: the hardware's value; W1C: set by the hardware, cleared by writing ones;
  -- PULSE: reads zero, a write shows the written bits for one cycle.
  type reg_kind_t is (RW, RO, W1C, PULSE);

  type reg_desc_t is record
    name  : reg_name_t;
    addr  : natural;
    kind  : reg_kind_t;
    reset : word_t;
    mask  : word_t;      -- the bits a write may change
  end record;
  type reg_map_t is array (natural range <>) of reg_desc_t;

  type apb_req_t is record
    psel    : std_logic;
    penable : std_logic;
    pwrite  : std_logic;
    paddr   : unsigned(11 downto 0);
    pwdata  : word_t;
  end record;

  type apb_rsp_t is record
    pready  : std_logic;
    prdata  : word_t;
    pslverr : std_logic;
  end record;

  constant APB_IDLE : apb_req_t := ('0', '0', '0', (others => '0'), (others => '0'));

  function find(map_in : reg_map_t; name : string) return natural;
  function pad(name : string) return reg_name_t;
  function trim(name : reg_name_t) return string;
  function map_is_valid(map_in : reg_map_t) return boolean;
  function describe(d : reg_desc_t) return string;
end package;

package body reg_pkg is
  function pad(name : string) return reg_name_t is
    variable r : reg_name_t := (others => ' ');
  begin
    assert name'length <= r'length report "register name too long: " & name severity failure;
    r(1 to name'length) := name;
    return r;
  end function;

  function trim(name : reg_name_t) return string is
  begin
    for i in name'reverse_range loop
      if name(i) /= ' ' then
        return name(1 to i);
      end if;
    end loop;
    return "";
  end function;

  function find(map_in : reg_map_t; name : string) return natural is
  begin
    for i in map_in'range loop
      if map_in(i).name = pad(name) then
        return i;
      end if;
    end loop;
    report "no register " & name severity failure;
    return map_in'low;
  end function;

  function map_is_valid(map_in : reg_map_t) return boolean is
  begin
    for i in map_in'range loop
      if map_in(i).addr mod 4 /= 0 then
        report trim(map_in(i).name) & ": address not word aligned" severity error;
        return false;
      end if;
      for j in map_in'low to i - 1 loop
        if map_in(j).addr = map_in(i).addr then
          report trim(map_in(i).name) & " and " & trim(map_in(j).name) & " share an address" severity error;
          return false;
        end if;
      end loop;
    end loop;
    return true;
  end function;

  function describe(d : reg_desc_t) return string is
  begin
    return trim(d.name) & " @x" & to_hstring(to_unsigned(d.addr, 12)) & " " & reg_kind_t'image(d.kind)
      & " reset x" & to_hstring(d.reset) & " mask x" & to_hstring(d.mask);
  end function;
end package body;
