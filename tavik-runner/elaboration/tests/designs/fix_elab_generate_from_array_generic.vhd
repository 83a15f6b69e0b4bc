-- Generate ranges from the attributes of array generics.
entity sub is
  generic (v : integer_vector := (3, 5, 7); mask : bit_vector := "1010"; offset : natural := 0);
end;

architecture rtl of sub is
begin
  g : for i in v'range generate
    p : process begin
      wait for (i + 1 + offset) * 1 ns;
      report "g " & integer'image(i) & " " & integer'image(v(i));
      wait;
    end process;
  end generate;
  r : for i in mask'reverse_range generate
    hit : if mask(i) = '1' generate
      p : process begin
        wait for (i + 30 + offset) * 1 ns;
        report "r " & integer'image(i) & " of " & integer'image(mask'length) & " low " & integer'image(mask'low);
        wait;
      end process;
    end generate;
  end generate;
  l : for i in 1 to v'length - 1 generate
    p : process begin
      wait for (i + 60 + offset) * 1 ns;
      report "l " & integer'image(i) & " " & integer'image(v(v'left + i) - v(v'left + i - 1));
      wait;
    end process;
  end generate;
end;

entity tb is end;

architecture a of tb is
begin
  u0 : entity work.sub;
  u1 : entity work.sub generic map (v => (10 => 4, 11 => 9), mask => (5 downto 2 => '1'), offset => 100);
end;
