-- Aliases of a composite 'DELAYED and of 'STABLE of external names into instances of a for-generate,
-- declared in the architecture before the generate: read by the generate blocks' processes, made while the
-- names waited, and waited on by a process of the architecture.
entity sub is
end entity;
architecture a of sub is
  signal v : bit_vector(0 to 3) := "0000";
begin
  v <= "0110" after 2 ns;
end architecture;

entity tb is
end entity;
architecture a of tb is
  alias vd is <<signal .tb.g(1).u.v : bit_vector(0 to 3)>>'delayed(1 ns);
  alias vs is <<signal .tb.g(0).u.v : bit_vector(0 to 3)>>'stable(1 ns);
begin
  g : for i in 0 to 1 generate
    u : entity work.sub;
    p : process
    begin
      wait for 2.5 ns;
      report "g" & integer'image(i) & " vd=" & to_string(vd) & " vs=" & boolean'image(vs);
      wait for 1 ns;
      report "g" & integer'image(i) & " vd=" & to_string(vd) & " vs=" & boolean'image(vs);
      wait;
    end process;
  end generate;
  q : process (vd)
  begin
    report "q vd=" & to_string(vd);
  end process;
end architecture;
