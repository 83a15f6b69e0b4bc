-- A predefined operation of an array type as the actual of a generic subprogram is refused as not yet
-- supported.
entity child is
  generic (type t; function image(x : t) return string; init : t);
end entity;
architecture a of child is
begin
  process
  begin
    report "value " & image(init);
    wait;
  end process;
end architecture;
entity tb is end entity;
architecture a of tb is
begin
  u : entity work.child generic map (t => bit_vector(2 downto 0), image => to_string, init => "011");
end architecture;
