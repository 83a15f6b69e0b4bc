-- A component's generic subprogram given a value attribute reaches the bound entity's generic.
entity show is
  generic (type t; function img(x : t) return string);
  port (x : in t);
end entity;
architecture a of show is
begin
  process (x) begin report "img: " & img(x); end process;
end architecture;
entity tb is end entity;
architecture a of tb is
  component show is
    generic (type t; function img(x : t) return string);
    port (x : in t);
  end component;
  signal xi : integer := 3;
  signal xc : character := 'q';
begin
  ui : show generic map (t => integer, img => integer'image) port map (xi);
  uc : show generic map (t => character, img => character'image) port map (xc);
  process begin
    wait for 1 ns;
    xi <= -40;
    xc <= 'Z';
    wait;
  end process;
end architecture;
