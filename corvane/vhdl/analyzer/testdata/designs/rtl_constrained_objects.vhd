-- Objects, aliases and subtypes near the rules on constraints, resolution and
-- aliases: partially constrained VHDL-2008 arrays and records constrained by
-- the object, constants that take their bounds from their value, variables of
-- access and protected types, aliases with signatures, resolved bus ports and
-- guarded signals, conversions on out ports and element resolutions.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rtl_co_types is
  type word_array is array (natural range <>) of std_logic_vector;
  type bus_rec is record
    data : std_logic_vector;
    valid : std_logic;
  end record;
  subtype byte_array is word_array(open)(7 downto 0);
  subtype nibble is std_logic_vector(3 downto 0);
  type nibble_ptr is access std_logic_vector;
  constant MASKS : word_array := (x"0F", x"F0");
  constant DEFERRED : std_logic_vector;
  function wired_or (v : std_ulogic_vector) return std_ulogic;
  subtype wor_logic is wired_or std_ulogic;
  type wor_vector is array (natural range <>) of wor_logic;
  subtype resolved_bits is (wired_or) std_ulogic_vector;
  function to_flag (b : std_logic) return boolean;
  function to_flag (v : std_logic_vector) return boolean;
  alias flag_of_bit is to_flag [std_logic return boolean];
  alias "or" is wired_or [std_ulogic_vector return std_ulogic];
end package;

package body rtl_co_types is
  constant DEFERRED : std_logic_vector := "1010";
  function wired_or (v : std_ulogic_vector) return std_ulogic is
  begin
    for i in v'range loop
      if v(i) = '1' then return '1'; end if;
    end loop;
    return '0';
  end;
  function to_flag (b : std_logic) return boolean is begin return b = '1'; end;
  function to_flag (v : std_logic_vector) return boolean is begin return v /= (v'range => '0'); end;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.rtl_co_types.all;
entity rtl_co_sink is
  port (
    d : in std_logic_vector;
    req : out std_logic;
    shared_line : inout wor_logic bus := '0');
end;
architecture rtl of rtl_co_sink is
begin
  req <= d(d'left);
  drive : process begin shared_line <= 'Z'; wait; end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_co_types.all;
entity rtl_co_top is
  port (clk : in std_logic; q : out std_logic_vector(7 downto 0));
end;
architecture rtl of rtl_co_top is
  signal bytes : byte_array(0 to 3);
  signal words : word_array(0 to 1)(15 downto 0);
  signal packet : bus_rec(data(7 downto 0));
  signal low : nibble;
  signal wide : std_logic_vector(DEFERRED'range);
  signal line_a : wor_logic bus;
  signal lines : wor_vector(0 to 1) register;
  signal flags : resolved_bits(3 downto 0);
  signal ready : boolean;
  alias first_byte : std_logic_vector(7 downto 0) is bytes(0);
  alias packet_data is packet.data;
  alias top_nibble : std_logic_vector(3 downto 0) is words(1)(15 downto 12);
  constant PATTERN : unsigned := to_unsigned(5, 8);
  type counter_pt is protected
    procedure bump;
    impure function value return natural;
  end protected;
  type counter_pt is protected body
    variable count : natural := 0;
    procedure bump is begin count := count + 1; end;
    impure function value return natural is begin return count; end;
  end protected body;
  shared variable counter : counter_pt;
  component rtl_co_sink is
    port (d : in std_logic_vector; req : out std_logic; shared_line : inout wor_logic bus := '0');
  end component;
begin
  u_sink : rtl_co_sink
    port map (d => first_byte, to_flag(req) => ready, shared_line => line_a);

  process (clk)
    variable acc : unsigned(7 downto 0) := (others => '0');
    variable scratch : std_logic_vector(PATTERN'range);
    variable ptr : nibble_ptr;
    variable text_line : integer_vector(0 to 2);
    variable local : bus_rec(data(3 downto 0));
  begin
    if rising_edge(clk) then
      acc := acc + PATTERN;
      scratch := std_logic_vector(acc);
      ptr := new std_logic_vector'(low);
      local.data := ptr.all;
      deallocate(ptr);
      counter.bump;
      bytes(counter.value mod 4) <= scratch;
      packet_data <= first_byte;
      words(0) <= MASKS(0) & MASKS(1);
      low <= top_nibble;
      line_a <= '0';
      lines(0) <= '0';
      flags <= (others => 'Z');
      wide <= DEFERRED;
      text_line := (others => 0);
      if flag_of_bit(first_byte(0)) then
        q <= first_byte;
      end if;
    end if;
  end process;
end;
