-- Generic subprograms with the box default of components and of the entities bound to them: the default is
-- chosen where the component is instantiated and stands for the entity's generic of the same name.
entity show is
  generic (type t; v : t; function image(x : t) return string is <>);
end entity;
architecture a of show is
begin
  process begin report "value " & image(v); wait; end process;
end architecture;
entity tb is end entity;
architecture a of tb is
  component show is
    generic (type t; v : t; function image(x : t) return string is <>);
  end component;
  function image(x : integer) return string is begin return "int " & integer'image(x); end function;
  function image(x : bit_vector) return string is begin return "bits " & to_string(x); end function;
begin
  c1 : show generic map (t => integer, v => 7);
  c2 : component show generic map (t => bit_vector(1 downto 0), v => "10", image => image);
  e1 : entity work.show generic map (t => bit_vector(2 downto 0), v => "101");
end architecture;
