-- Declarations that real code bases carry: records with unconstrained elements, aliases
-- of types, subprograms and literals, groups, guarded signals with disconnection,
-- deferred record constants and predefined maximum/minimum.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package decl_pkg is
  type packet_t is record
    header  : std_logic_vector(7 downto 0);
    payload : std_logic_vector;
    crc     : unsigned;
  end record;
  subtype packet8_t is packet_t(payload(63 downto 0), crc(7 downto 0));
  type lane_array_t is array (natural range <>) of std_logic_vector;
  subtype quad_byte_t is lane_array_t(0 to 3)(7 downto 0);

  type config_t is record
    enabled : boolean;
    mode    : natural range 0 to 3;
    name    : string(1 to 4);
  end record;
  constant DEFAULT_CONFIG : config_t;

  alias word_t is std_logic_vector;
  alias u_add is ieee.numeric_std."+" [unsigned, unsigned return unsigned];
  alias ok_status is open_ok [return file_open_status];
  function pick_larger (a, b : integer) return integer;
end package;

package body decl_pkg is
  constant DEFAULT_CONFIG : config_t := (enabled => true, mode => 2, name => "dflt");

  function pick_larger (a, b : integer) return integer is
  begin
    return maximum(a, b);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.decl_pkg.all;

entity decl_user is
  port (
    clk  : in  std_logic;
    en   : in  std_logic;
    pkt_in  : in  packet8_t;
    pkt_out : out packet8_t;
    lanes   : out quad_byte_t;
    sum     : out unsigned(7 downto 0);
    shared_line : inout std_logic
  );
end entity;

architecture rtl of decl_user is
  signal w : word_t(15 downto 0);
  signal guarded_bus : std_logic bus;
  signal reg_pkt : packet_t(payload(63 downto 0), crc(7 downto 0));
  disconnect guarded_bus : std_logic after 2 ns;
  group signal_pair is (signal, signal);
  group clk_en : signal_pair (clk, en);
  constant CFG : config_t := DEFAULT_CONFIG;
  signal status : file_open_status := ok_status;
begin
  guard_blk : block (en = '1')
  begin
    guarded_bus <= guarded clk;
  end block;

  process (clk)
    variable tmp : packet_t(payload(pkt_in.payload'range), crc(pkt_in.crc'range));
    variable big : integer;
  begin
    if rising_edge(clk) then
      tmp := pkt_in;
      tmp.crc := u_add(tmp.crc, unsigned(tmp.header));
      reg_pkt <= tmp;
      pkt_out <= reg_pkt;
      for i in lanes'range loop
        lanes(i) <= tmp.payload(8 * i + 7 downto 8 * i);
      end loop;
      sum <= minimum(tmp.crc, x"F0");
      big := pick_larger(CFG.mode, 1) + maximum(integer_vector'(3, 9, 4));
      w <= std_logic_vector(to_unsigned(big, w'length)) sll 2;
      if CFG.enabled and CFG.name = "dflt" and status = open_ok then
        shared_line <= 'Z';
      end if;
    end if;
  end process;

  shared_line <= 'H';

  process (reg_pkt.header, w(3 downto 0))
  begin
    report "header " & to_hstring(reg_pkt.header) & " low " & to_string(w(3 downto 0))
         & " driving " & boolean'image(shared_line'driving);
  end process;
end architecture;
