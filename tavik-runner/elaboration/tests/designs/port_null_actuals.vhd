-- Null arrays associated with ports: unconstrained ports take the null range of their actual, whole
-- signals and null slices of longer ones, in and out.
entity sub is
  port (d : in bit_vector; q : out bit_vector; e : in bit_vector(3 downto 0));
end;
architecture a of sub is
begin
  process (d, e)
  begin
    report "d length " & integer'image(d'length) & " left " & integer'image(d'left) & " right " &
      integer'image(d'right) & " q length " & integer'image(q'length) & " e " & to_string(e);
  end process;
end;

entity tb is
end;
architecture a of tb is
  signal none : bit_vector(1 to 0);
  signal wide : bit_vector(7 downto 0) := "10110001";
  signal out_none : bit_vector(5 downto 6);
begin
  u1 : entity work.sub port map (d => none, q => out_none, e => wide(3 downto 0));
  u2 : entity work.sub port map (d => wide(2 downto 3), q => out_none, e => wide(7 downto 4));
  process
  begin
    wide <= "10111110" after 1 ns, "01001110" after 2 ns;
    wait;
  end process;
end;
