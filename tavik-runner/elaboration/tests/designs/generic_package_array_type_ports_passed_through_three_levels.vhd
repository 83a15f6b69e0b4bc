-- Ports typed by an array type of a formal generic package, passed on through two entities to a third.
package vec_g is
  generic (type elem; n : positive; function img(e : elem) return string);
  type vec is array (0 to n - 1) of elem;
  function show(v : vec) return string;
end package;
package body vec_g is
  function img_len(x : string) return natural is begin return x'length; end function;
  function show(v : vec) return string is
    variable s : string(1 to 200);
    variable len : natural := 0;
  begin
    for i in v'range loop
      s(len + 1 to len + img_len(img(v(i))) + 1) := img(v(i)) & ";";
      len := len + img_len(img(v(i))) + 1;
    end loop;
    return s(1 to len);
  end function;
end package body;
package vi is new work.vec_g generic map (elem => integer, n => 3, img => to_string);
package vb is new work.vec_g generic map (elem => bit, n => 2, img => to_string);

entity sink is
  generic (package p is new work.vec_g generic map (<>); tag : string);
  port (v : in p.vec);
end entity;
architecture a of sink is
begin
  process (v) begin report tag & " " & p.show(v); end process;
end architecture;

entity pass2 is
  generic (package p is new work.vec_g generic map (<>); tag : string);
  port (v : in p.vec);
end entity;
architecture a of pass2 is
  signal w : p.vec;
begin
  w <= v;
  s : entity work.sink generic map (p => p, tag => tag & ".sink") port map (v => w);
end architecture;

entity pass1 is
  generic (package p is new work.vec_g generic map (<>); tag : string);
  port (v : in p.vec);
end entity;
architecture a of pass1 is
begin
  s : entity work.pass2 generic map (p => p, tag => tag & ".p2") port map (v => v);
end architecture;

entity tb is end entity;
architecture a of tb is
  signal a : work.vi.vec := (1, 2, 3);
  signal b : work.vb.vec := "10";
begin
  ua : entity work.pass1 generic map (p => work.vi, tag => "A") port map (v => a);
  ub : entity work.pass1 generic map (p => work.vb, tag => "B") port map (v => b);
  process begin
    wait for 5 ns;
    a <= (7, -8, 9);
    b <= "01";
    wait;
  end process;
end architecture;
