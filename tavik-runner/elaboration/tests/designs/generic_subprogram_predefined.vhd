-- Predefined operations of scalar types as the actuals of generic subprograms: TO_STRING, arithmetic,
-- logical and relational operators of integer and bit.
entity child is
  generic (type t; function image(x : t) return string; init : t;
           function "+"(a, b : t) return t; function same(a, b : t) return boolean);
end entity;
architecture a of child is
begin
  process
    variable v : t := init;
  begin
    report "value " & image(v) & " twice " & image(v + v) & " " & boolean'image(same(v, init));
    wait;
  end process;
end architecture;
entity tb is end entity;
architecture a of tb is
begin
  u1 : entity work.child generic map (t => integer, image => to_string, init => 21, "+" => "+", same => "=");
  u3 : entity work.child generic map (t => bit, image => to_string, init => '1', "+" => "xor", same => "/=");
end architecture;
