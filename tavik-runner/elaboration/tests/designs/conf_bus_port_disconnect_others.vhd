package res_pkg is
  function wand (v : bit_vector) return bit;
  subtype rbit is wand bit;
  type rbit_vector is array (natural range <>) of rbit;
end package res_pkg;

package body res_pkg is
  function wand (v : bit_vector) return bit is
  begin
    for i in v'range loop
      if v(i) = '0' then
        return '0';
      end if;
    end loop;
    return '1';
  end function wand;
end package body res_pkg;

use work.res_pkg.all;

entity pull is
  port (en : in boolean; b : inout rbit bus);
end entity pull;

architecture rtl of pull is
  disconnect b : rbit after 3 ns;
begin
  g : block (en) is
  begin
    b <= guarded '0';
  end block g;
end architecture rtl;

use work.res_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal line : rbit bus := '1';
  signal lines : rbit_vector(0 to 1) bus := "11";
  signal e1, e2 : boolean := false;
  disconnect others : rbit after 1 ns;
begin
  u1 : entity work.pull port map (en => e1, b => line);
  u2 : entity work.pull port map (en => e2, b => line);
  local : block (e2) is
  begin
    lines(0) <= guarded '0';
    lines(1) <= guarded '0' after 2 ns;
  end block local;
  process
  begin
    wait for 5 ns;
    report "idle: line " & bit'image(line) & " lines " & bit'image(lines(0)) & bit'image(lines(1));
    e1 <= true;
    wait for 1 ns;
    report "e1: line " & bit'image(line);
    e1 <= false;
    e2 <= true;
    wait for 1 ns;
    report "e2 1 ns: line " & bit'image(line) & " lines " & bit'image(lines(0)) & bit'image(lines(1));
    wait for 2 ns;
    report "e2 3 ns: line " & bit'image(line) & " lines " & bit'image(lines(0)) & bit'image(lines(1));
    e2 <= false;
    wait for 1 ns;
    report "off 1 ns: line " & bit'image(line) & " lines " & bit'image(lines(0)) & bit'image(lines(1));
    wait for 3 ns;
    report "off 4 ns: line " & bit'image(line) & " lines " & bit'image(lines(0)) & bit'image(lines(1));
    wait;
  end process;
end architecture sim;
