-- process (all) reads through conditions, case choices, indexes and called functions.
entity tb is end;
architecture a of tb is
  signal sel : integer range 0 to 3 := 0;
  signal d : bit_vector(3 downto 0) := "1010";
  signal en : boolean := false;
  signal y, z : bit;
  signal count : integer := 0;
  function pick(v : bit_vector; i : integer) return bit is begin return v(i); end function;
begin
  process (all)
  begin
    if en then
      y <= pick(d, sel);
    else
      y <= '0';
    end if;
    case sel is
      when 0 | 1 => z <= d(0);
      when others => z <= d(3);
    end case;
  end process;
  process (y, z)
  begin
    count <= count + 1;
  end process;
  process
  begin
    wait for 1 ns; en <= true;
    wait for 1 ns; report bit'image(y) & bit'image(z);
    sel <= 1;
    wait for 1 ns; report bit'image(y) & bit'image(z);
    sel <= 3;
    wait for 1 ns; report bit'image(y) & bit'image(z);
    d <= "0000";
    wait for 1 ns; report bit'image(y) & bit'image(z);
    wait;
  end process;
end;
