-- A generic type's actual whose bounds read constants and generics of the enclosing instance (a subtype of
-- the architecture, a constant of a generate body, the generate parameter) takes the bounds that instance
-- elaborated, in every instance of the enclosing design entity.
entity holder is
  generic (type t; init : t; function image(x : t) return string);
end entity holder;
architecture a of holder is
begin
  process
    variable v : t := init;
  begin
    report "holder: " & image(v);
    wait;
  end process;
end architecture a;

entity mid is
  generic (w : natural);
end entity;
architecture a of mid is
  function img(x : bit_vector) return string is
  begin
    return to_string(x) & " (" & integer'image(x'left) & " downto " & integer'image(x'right) & ")";
  end function;
  subtype word is bit_vector(w - 1 downto 0);
  component holder is
    generic (type t; init : t; function image(x : t) return string);
  end component;
begin
  u : holder generic map (t => word, init => (w-1 downto 0 => '1'), image => img);
  g : for i in 1 to 2 generate
    constant k : natural := w + i;
  begin
    gk : entity work.holder generic map (t => bit_vector(k - 1 downto 0), init => (k - 1 downto 0 => '0'), image => img);
    gi : entity work.holder generic map (t => bit_vector(i downto 0), init => (i downto 0 => '1'), image => img);
  end generate;
end architecture;

entity tb is
end entity tb;
architecture sim of tb is
begin
  m3 : entity work.mid generic map (w => 3);
  m5 : entity work.mid generic map (w => 5);
end architecture sim;
