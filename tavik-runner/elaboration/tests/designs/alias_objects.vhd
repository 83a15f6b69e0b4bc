library ieee;
use ieee.std_logic_1164.all;

package regs is
  constant masks : std_logic_vector(7 downto 0) := x"A5";
  alias mask_hi is masks(7 downto 4);
  alias first_mask : std_logic is masks(7);
  constant width : natural := 8;
  alias w is width;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.regs.all;

entity child is
  generic (g : std_logic_vector(3 downto 0) := "1100"; n : integer := 3);
  port (din : in std_logic_vector(3 downto 0); dout : out std_logic_vector(3 downto 0); flag : out std_logic);
end entity;

architecture rtl of child is
  alias g_hi is g(3 downto 2);
  alias gn is n;
  alias in_lo : std_logic_vector(1 downto 0) is din(1 downto 0);
  alias out_r : std_logic_vector(0 to 3) is dout;
  alias f is flag;
begin
  process (din)
  begin
    report "child din=" & to_string(din) & " in_lo=" & to_string(in_lo) & " g_hi=" & to_string(g_hi) &
      " gn=" & integer'image(gn);
    out_r <= din;
    f <= in_lo(0);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.regs.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b : std_logic_vector(3 downto 0) := "0000";
  signal fl : std_logic;

  function reversed(v : std_logic_vector) return std_logic_vector is
    alias rv : std_logic_vector(v'reverse_range) is v;
    variable result : std_logic_vector(v'range);
  begin
    for i in result'range loop
      result(i) := rv(i);
    end loop;
    return result;
  end function;

  function high_half(v : std_logic_vector(7 downto 0)) return std_logic_vector is
    alias h : std_logic_vector(3 downto 0) is v(7 downto 4);
  begin
    return h;
  end function;

  procedure bump(variable x : inout integer) is
    alias xa is x;
  begin
    xa := xa + 1;
  end procedure;
begin
  gen : for i in 1 to 2 generate
    alias pick is a(i);
  begin
    process
    begin
      wait for i * 10 ns;
      report "gen " & integer'image(i) & " pick=" & std_logic'image(pick);
      wait;
    end process;
  end generate;

  u : entity work.child generic map (g => "1001", n => 5) port map (din => a, dout => b, flag => fl);

  process
    variable v : std_logic_vector(7 downto 0) := x"3C";
    alias vh : std_logic_vector(3 downto 0) is v(7 downto 4);
    alias vr : std_logic_vector(0 to 7) is v;
    alias vb is v(0);
    alias vbb : std_logic is vb;
    variable k : integer := 10;
    alias ka is k;
    alias kaa is ka;
    constant c : std_logic_vector(3 downto 0) := "0110";
    alias cr is c(2 downto 1);
    alias c2 is c(2);
  begin
    report "vh=" & to_string(vh) & " vr(0)=" & std_logic'image(vr(0)) & " vb=" & std_logic'image(vb);
    vh := "1111";
    vr(7) := '1';
    vbb := '0';
    report "v=" & to_string(v) & " vbb=" & std_logic'image(vbb);
    vb := '1';
    report "vb then v=" & to_string(v);
    ka := ka + 5;
    kaa := kaa * 2;
    bump(kaa);
    report "k=" & integer'image(k);
    report "cr(1)=" & std_logic'image(cr(1)) & " c2=" & std_logic'image(c2) & " cr=" & to_string(cr);
    report "reversed " & to_string(reversed("1100")) & " high " & to_string(high_half(x"9A"));
    report "mask_hi=" & to_string(mask_hi) & " first_mask=" & std_logic'image(first_mask) & " w=" & integer'image(w);
    a <= "0110";
    wait for 1 ns;
    report "b=" & to_string(b) & " fl=" & std_logic'image(fl);
    wait;
  end process;
end architecture;
