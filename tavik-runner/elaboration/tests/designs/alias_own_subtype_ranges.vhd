-- 'RANGE and 'REVERSE_RANGE of an alias with a constrained subtype of its own are the alias's index ranges,
-- not the object's, for an alias of a whole signal, constant or variable or of a slice, with static bounds
-- or bounds known only at run time; an alias with an unconstrained subtype keeps the object's ranges. Its
-- elements match the object's by position: kr(3) is K(0).
entity tb is
end entity;
architecture sim of tb is
  signal bits : bit_vector(7 downto 0) := "10110100";
  alias r : bit_vector(0 to 7) is bits;
  alias lc : bit_vector(1 to 4) is bits(3 downto 0);
  alias lu : bit_vector is bits(3 downto 0);
  alias u : bit_vector is bits;
  constant K : bit_vector(0 to 3) := "0111";
  alias kr : bit_vector(3 downto 0) is K;
  procedure show (n : integer; v : bit_vector) is
    alias a : bit_vector(n to n + v'length - 1) is v;
    alias au : bit_vector is v;
  begin
    for i in a'range loop report "a " & integer'image(i) & " " & bit'image(a(i)); exit; end loop;
    for i in a'reverse_range loop report "a rr " & integer'image(i); exit; end loop;
    for i in au'range loop report "au " & integer'image(i); exit; end loop;
  end procedure;
begin
  process
    variable v : bit_vector(1 to 6) := "110011";
    alias vc : bit_vector(10 downto 8) is v(2 to 4);
    alias vr : bit_vector(6 downto 1) is v;
    variable n : integer;
  begin
    for i in r'range loop report "r " & integer'image(i); exit; end loop;
    for i in r'reverse_range loop report "r rr " & integer'image(i); exit; end loop;
    for i in lc'range loop report "lc " & integer'image(i); exit; end loop;
    for i in lc'reverse_range loop report "lc rr " & integer'image(i); exit; end loop;
    for i in lu'reverse_range loop report "lu rr " & integer'image(i); exit; end loop;
    for i in u'range loop report "u " & integer'image(i); exit; end loop;
    for i in kr'range loop report "kr " & integer'image(i); exit; end loop;
    report "kr(3) " & bit'image(kr(3)) & " kr(0) " & bit'image(kr(0));
    for i in vc'range loop report "vc " & integer'image(i); exit; end loop;
    for i in vc'reverse_range loop report "vc rr " & integer'image(i); exit; end loop;
    for i in vr'range loop report "vr " & integer'image(i); exit; end loop;
    n := 0;
    for i in r'reverse_range loop n := n * 2 + bit'pos(r(i)); end loop;
    report "r reversed " & integer'image(n);
    n := 0;
    for i in vr'range loop n := n * 2 + bit'pos(vr(i)); end loop;
    report "vr " & integer'image(n);
    show(5, bits(3 downto 0));
    wait;
  end process;
end architecture;
