library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type word_array_t is array (natural range <>) of std_ulogic_vector(7 downto 0);
  type req_t is record
    valid : std_ulogic;
    addr  : unsigned(3 downto 0);
    data  : word_array_t(0 to 3);
  end record;
  type rsp_t is record
    ready : std_ulogic;
    sum   : unsigned(9 downto 0);
    parts : word_array_t(0 to 3);
    debug : std_ulogic_vector(3 downto 0);
  end record;
  type cfg_t is record
    offset : natural;
    invert : boolean;
    mask   : std_ulogic_vector(7 downto 0);
  end record;
  constant req_idle : req_t := (valid => '0', addr => (others => '0'), data => (others => (others => '0')));
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity leaf is
  generic (CFG : cfg_t; WEIGHTS : word_array_t);
  port (req : in req_t; rsp : out rsp_t);
end entity;

architecture rtl of leaf is
begin
  process (req)
    variable acc : unsigned(9 downto 0);
    variable w : std_ulogic_vector(7 downto 0);
  begin
    acc := to_unsigned(CFG.offset, 10);
    for i in req.data'range loop
      w := (req.data(i) and CFG.mask) xor WEIGHTS(WEIGHTS'low + i);
      if CFG.invert then w := not w; end if;
      rsp.parts(i) <= w;
      acc := acc + unsigned(w);
    end loop;
    rsp.sum <= acc;
    rsp.ready <= req.valid;
    rsp.debug <= std_ulogic_vector(req.addr);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity mid is
  generic (CFG : cfg_t);
  port (req : in req_t; rsp : out rsp_t; sum_only : out unsigned(9 downto 0));
end entity;

architecture rtl of mid is
  signal r : rsp_t;
begin
  u : entity work.leaf
    generic map (CFG => CFG, WEIGHTS => (x"01", x"02", x"04", x"08"))
    port map (req => req, rsp => r);
  rsp <= r;
  sum_only <= r.sum;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal req : req_t := req_idle;
  signal rsp_a : rsp_t;
  signal sum_b : unsigned(9 downto 0);
  signal parts_b : word_array_t(0 to 3);
  signal ready_b : std_ulogic;
  signal open_sum : unsigned(9 downto 0);
  signal dbg_b : std_ulogic_vector(3 downto 0);
begin
  a : entity work.mid
    generic map (CFG => (offset => 100, invert => false, mask => x"FF"))
    port map (req => req, rsp => rsp_a, sum_only => open);
  b : entity work.mid
    generic map (CFG => (offset => 0, invert => true, mask => x"0F"))
    port map (req => req, rsp.parts => parts_b, rsp.ready => ready_b, rsp.sum => open_sum, rsp.debug => dbg_b,
              sum_only => sum_b);
  process
  begin
    req <= (valid => '1', addr => x"5", data => (x"10", x"20", x"33", x"F4"));
    wait for 1 ns;
    report "a sum " & integer'image(to_integer(rsp_a.sum)) & " ready " & to_string(rsp_a.ready)
      & " debug " & to_string(rsp_a.debug) & " p3 " & to_hstring(rsp_a.parts(3));
    report "b sum " & integer'image(to_integer(sum_b)) & " p0 " & to_hstring(parts_b(0))
      & " p2 " & to_hstring(parts_b(2)) & " dbg " & to_string(dbg_b) & " same " & boolean'image(open_sum = sum_b);
    assert rsp_a.sum = 100 + 16#11# + 16#22# + 16#37# + 16#FC# severity error;
    req.data(1) <= x"FF";
    req.valid <= '0';
    wait for 1 ns;
    report "a sum " & integer'image(to_integer(rsp_a.sum)) & " ready " & to_string(rsp_a.ready)
      & " b p1 " & to_hstring(parts_b(1));
    wait;
  end process;
end architecture;
