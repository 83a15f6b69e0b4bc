-- Forces and releases without a mode through external names whose objects are elaborated after the
-- process's region take the mode of the object: the driving value of a port of mode out, which its
-- actual sees, and the effective value of a port of mode in and of a signal, which the actual does not
-- see; a composite port and a name whose subtype takes its index range from the object too.
entity inner is
  port (i : in bit; o : out bit; ov : out bit_vector(2 downto 0));
end entity;
architecture a of inner is
  signal s : bit_vector(1 to 2) := "00";
begin
  o <= i;
  ov <= (others => i);
  process (i, s)
  begin
    report "inside: i " & bit'image(i) & " s " & to_string(s);
  end process;
end architecture;

entity tb is
end entity;
architecture sim of tb is
  signal i, o : bit := '0';
  signal ov : bit_vector(2 downto 0);
begin
  checker : block
  begin
    process
    begin
      wait for 1 ns;
      <<signal .tb.dut.o : bit>> <= force '1';
      <<signal .tb.dut.ov : bit_vector>> <= force "101";
      <<signal .tb.dut.s : bit_vector(1 to 2)>> <= force "11";
      wait for 1 ns;
      report "outside: i " & bit'image(i) & " o " & bit'image(o) & " ov " & to_string(ov);
      <<signal .tb.dut.o : bit>> <= release;
      <<signal .tb.dut.ov : bit_vector>> <= release;
      <<signal .tb.dut.i : bit>> <= force '1';
      wait for 1 ns;
      report "in forced: i " & bit'image(i) & " o " & bit'image(o) & " ov " & to_string(ov);
      <<signal .tb.dut.i : bit>> <= release;
      wait for 1 ns;
      report "released: i " & bit'image(i) & " o " & bit'image(o) & " ov " & to_string(ov);
      wait;
    end process;
  end block;
  dut : entity work.inner port map (i => i, o => o, ov => ov);
end architecture;
