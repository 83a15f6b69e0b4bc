library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package vec_ops is
  generic (type elem_t; ZERO : elem_t; function add(a, b : elem_t) return elem_t);
  type vec_t is array (natural range <>) of elem_t;
  function sum(v : vec_t) return elem_t;
  function zeros(n : natural) return vec_t;
  function prefix_sums(v : vec_t) return vec_t;
end package;
package body vec_ops is
  function sum(v : vec_t) return elem_t is
    variable acc : elem_t := ZERO;
  begin
    for i in v'range loop acc := add(acc, v(i)); end loop;
    return acc;
  end function;
  function zeros(n : natural) return vec_t is
    variable r : vec_t(0 to n - 1) := (others => ZERO);
  begin
    return r;
  end function;
  function prefix_sums(v : vec_t) return vec_t is
    variable r : vec_t(v'range);
    variable acc : v'element := ZERO;
  begin
    for i in v'range loop
      acc := add(acc, v(i));
      r(i) := acc;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  function add_i(a, b : integer) return integer is begin return a + b; end function;
  function add_u(a, b : unsigned(7 downto 0)) return unsigned is begin return a + b; end function;
  subtype byte_u is unsigned(7 downto 0);
  package iops is new work.vec_ops generic map (elem_t => integer, ZERO => 0, add => add_i);
  package uops is new work.vec_ops generic map (elem_t => byte_u, ZERO => x"00", add => add_u);
  signal sig_u : uops.vec_t(0 to 2) := (x"10", x"F0", x"22");
begin
  process
    variable v : iops.vec_t(1 to 5) := (1, 2, 3, 4, 5);
    variable p : v'subtype;
    variable e : v'element;
    variable z : iops.vec_t(0 to 2);
    variable us : sig_u'subtype;
  begin
    p := iops.prefix_sums(v);
    e := iops.sum(v);
    z := iops.zeros(3);
    report "sum " & integer'image(e) & " p(5) " & integer'image(p(5)) & " p'left " & integer'image(p'left) & " z(2) " & integer'image(z(2));
    us := uops.prefix_sums(sig_u);
    report "u sum " & to_hstring(uops.sum(sig_u)) & " prefix " & to_hstring(us(0)) & " " & to_hstring(us(1)) & " " & to_hstring(us(2));
    report "elem len " & integer'image(us'element'length) & " us'length " & integer'image(us'length);
    wait;
  end process;
end;
