-- Attributes of descending and non-zero-based array generics drive generate ranges and constants.
entity unit is
  generic (v : integer_vector := (7 downto 4 => 1); b : bit_vector := "110"; start : natural := 0);
end;

architecture rtl of unit is
  constant facts : string := integer'image(v'left) & " " & integer'image(v'right) & " " &
                             integer'image(v'high) & " " & integer'image(v'low) & " " &
                             boolean'image(v'ascending) & " " & integer'image(v'length) & " | " &
                             integer'image(b'left) & " " & integer'image(b'right) & " " & boolean'image(b'ascending);
  signal copy : bit_vector(b'reverse_range) := b;
begin
  assert false report facts severity note;
  g : for i in v'reverse_range generate
    process begin
      wait for (start + v'high - i + 1) * 1 ns;
      report "v(" & integer'image(i) & ") = " & integer'image(v(i)) & " copy " &
             bit'image(copy(copy'low + (i - v'low) mod copy'length));
      wait;
    end process;
  end generate;
end;

entity tb is end;

architecture a of tb is
begin
  u0 : entity work.unit;
  u1 : entity work.unit generic map (v => (1 to 3 => 5), b => (3 downto 0 => '0'), start => 10);
end;
