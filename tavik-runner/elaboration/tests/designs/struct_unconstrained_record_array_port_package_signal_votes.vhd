library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package up is
  type slv_arr is array (natural range <>) of std_logic_vector;
  type frame_t is record
    hdr : std_logic_vector;
    body_w : slv_arr;
  end record;
  signal votes : std_logic_vector(1 to 4) := (others => 'Z');
  function parity(v : std_logic_vector) return std_logic;
end package;
package body up is
  function parity(v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for k in v'range loop
      p := p xor v(k);
    end loop;
    return p;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.up.all;
entity fr is
  port (f : in frame_t; par : out std_logic_vector; idx : in natural);
end entity;
architecture a of fr is
begin
  g : for w in f.body_w'range generate
    par(w) <= parity(f.body_w(w)) xor parity(f.hdr);
  end generate;
  vote : process (f)
  begin
    if parity(f.hdr) = '1' then
      votes(idx) <= '1';
    else
      votes(idx) <= 'L';
    end if;
  end process;
  process begin
    report "fr idx=" & integer'image(idx) & " hdr'length=" & integer'image(f.hdr'length)
      & " words=" & integer'image(f.body_w'length) & " elem " & integer'image(f.body_w'element'left) & " downto " & integer'image(f.body_w'element'right)
      & " par'range " & integer'image(par'left) & "," & integer'image(par'right);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.up.all;
entity tb is
end entity;
architecture t of tb is
  signal f1 : frame_t(hdr(2 downto 0), body_w(0 to 3)(7 downto 0)) := (hdr => "001", body_w => (x"01", x"03", x"07", x"0F"));
  signal p1 : std_logic_vector(0 to 3);
  signal h2 : std_logic_vector(0 to 4) := "11000";
  signal w2 : slv_arr(1 to 2)(3 downto 0) := ("0001", "0011");
  signal p2 : std_logic_vector(1 to 2);
  signal x : natural := 3;
begin
  u1 : entity work.fr port map (f => f1, par => p1, idx => 1);
  u2 : entity work.fr port map (f.hdr => h2, f.body_w => w2, par => p2, idx => 1 + 1);
  votes(3 to 4) <= "0H";
  process begin
    wait for 1 ns;
    report "p1=" & to_string(p1) & " p2=" & to_string(p2) & " votes=" & to_string(votes);
    f1.hdr <= "011"; h2(0) <= '0';
    w2(2) <= "1111";
    wait for 1 ns;
    report "p1=" & to_string(p1) & " p2=" & to_string(p2) & " votes=" & to_string(votes);
    wait;
  end process;
end architecture;
