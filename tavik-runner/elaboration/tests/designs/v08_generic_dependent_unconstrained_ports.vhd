-- Generics whose subtypes depend on earlier generics of the same list, unconstrained ports sized by their
-- actuals and read through their ranges in a generate, and aliases of an enumeration literal and of a
-- predefined TO_STRING.
entity sub is
  generic (n : positive; init : bit_vector(n - 1 downto 0) := (others => '1'); name : string := "sub");
  port (d : in bit_vector; q : out bit_vector);
end entity;
architecture a of sub is
  alias yes is true [return boolean];
begin
  g : for i in d'range generate
    q(q'low + i - d'low) <= d(i) xor init(i mod n);
  end generate;
  process begin
    report name & " n=" & integer'image(n) & " d'range=" & integer'image(d'left) & ":" & integer'image(d'right) & " q'length=" & integer'image(q'length) & " " & boolean'image(yes) & " init=" & to_string(init);
    wait;
  end process;
end architecture;
entity tb is end entity;
architecture sim of tb is
  signal a : bit_vector(5 downto 2) := "1100";
  signal b : bit_vector(0 to 3);
  signal c : bit_vector(5 downto 2);
  alias str is to_string [bit_vector return string];
begin
  u1 : entity work.sub generic map (n => 2) port map (d => a, q => b);
  u2 : entity work.sub generic map (n => 3, init => "010", name => "second") port map (d => a, q => c);
  process begin
    wait for 1 ns;
    report str(b) & " " & str(c);
    wait;
  end process;
end architecture;
