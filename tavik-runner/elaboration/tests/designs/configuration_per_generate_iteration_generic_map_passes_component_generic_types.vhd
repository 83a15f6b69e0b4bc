-- A configuration binds each generate iteration to its own architecture, passing generic types on.
entity cell is
  generic (type t; init : t; function img(x : t) return string; label_s : string := "cell");
  port (d : in t);
end entity;
architecture plain of cell is
begin
  process (d) begin report label_s & " plain " & img(d) & " init " & img(init); end process;
end architecture;
architecture fancy of cell is
begin
  process (d) begin report label_s & " fancy [" & img(d) & "]"; end process;
end architecture;
entity top is end entity;
architecture a of top is
  component cell_c is
    generic (type t; init : t; function img(x : t) return string);
    port (d : in t);
  end component;
  function bimg(b : boolean) return string is begin return boolean'image(b); end function;
  function iimg(i : integer) return string is begin return integer'image(i); end function;
  signal sb : boolean := true;
  signal si : integer := 12;
begin
  g : for k in 0 to 1 generate
    ub : cell_c generic map (t => boolean, init => k = 1, img => bimg) port map (sb);
  end generate;
  ui : cell_c generic map (t => integer, init => -3, img => iimg) port map (si);
  process begin wait for 1 ns; sb <= false; si <= 13; wait; end process;
end architecture;
configuration tb of top is
  for a
    for g(0)
      for ub : cell_c use entity work.cell(plain) generic map (t => t, init => init, img => img, label_s => "g0"); end for;
    end for;
    for g(1)
      for ub : cell_c use entity work.cell(fancy) generic map (t => t, init => init, img => img, label_s => "g1"); end for;
    end for;
    for ui : cell_c use entity work.cell(plain); end for;
  end for;
end configuration;
