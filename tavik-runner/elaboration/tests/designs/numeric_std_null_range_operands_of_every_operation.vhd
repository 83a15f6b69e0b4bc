library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  function len(x : unsigned) return string is begin return integer'image(x'length) & "/" & integer'image(x'left) & "/" & to_string(x); end;
  function len(x : signed) return string is begin return integer'image(x'length) & "/" & integer'image(x'left) & "/" & to_string(x); end;
  function len(x : std_ulogic_vector) return string is begin return integer'image(x'length) & "/" & to_string(x); end;
  signal nu : unsigned(0 downto 1);
  signal ns : signed(0 downto 1);
  signal nv : std_logic_vector(0 downto 1);
begin
  process
    variable u : unsigned(3 downto 0) := "1010";
    variable s : signed(3 downto 0) := "1010";
    variable e : unsigned(0 downto 1);
  begin
    report "len " & len(nu) & " " & len(nu & u) & " " & to_string(nu & u);
    report "add " & len(nu + u) & " " & len(u + nu) & " " & len(ns - s);
    report "mul " & len(nu * u) & " " & len(ns * s);
    report "div " & len(u / nu) & " " & len(nu / u) & " " & len(u rem nu)
      & " " & len(s mod ns);
    report "int " & len(nu + 3) & " " & len(5 - ns) & " " & len(nu * 2);
    report "cmp " & boolean'image(nu = u) & boolean'image(nu < u) & boolean'image(u > nu) & boolean'image(nu = 0)
      & boolean'image(ns >= -1) & boolean'image(nu /= e);
    report "mcmp " & to_string(nu ?= u) & to_string(nu ?< u) & to_string(ns ?>= s);
    report "conv " & integer'image(to_integer(nu)) & " " & integer'image(to_integer(ns)) & " "
      & len(to_unsigned(5, 0)) & " " & len(to_signed(-1, 0));
    report "resize " & to_string(resize(nu, 4)) & " " & to_string(resize(ns, 3)) & " " & len(resize(u, 0));
    report "shift " & len(shift_left(nu, 2)) & " " & len(rotate_right(ns, 1))
      & len(nu sll 1) & len(ns ror 3);
    report "logic " & len(nu and e) & " " & len(not nv) & " " & to_string(and nv)
      & to_string(or nv) & to_string(xor nv);
    report "match " & boolean'image(std_match(nu, e)) & " " & boolean'image(std_match(nv, nv));
    report "minmax " & len(maximum(nu, u)) & " " & len(minimum(ns, s));
    report "find " & integer'image(find_leftmost(nu, '1')) & " " & integer'image(find_rightmost(ns, '0'));
    report "x " & boolean'image(is_x(nv)) & " " & len(to_x01(nv)) & " " & len(to_01(nu));
    report "neg " & len(-ns) & " " & len(abs ns);
    wait;
  end process;
end;
