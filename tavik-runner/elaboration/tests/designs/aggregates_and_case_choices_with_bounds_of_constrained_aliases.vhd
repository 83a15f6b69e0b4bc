entity tb is end;
architecture a of tb is
  -- aliases with their own constrained subtypes give locally static bounds
  function mark_ends(v : bit_vector) return bit_vector is
    alias av : bit_vector(7 downto 0) is v;
    variable r : bit_vector(7 downto 0);
  begin
    r := (av'high => '1', av'low => '1', others => '0');
    case av'length is
      when av'length => r(4) := av(4);
      when others => null;
    end case;
    return r;
  end function;
  signal s : bit_vector(3 downto 0) := "0110";
  alias s_alias : bit_vector(3 downto 0) is s;
  subtype nibble is bit_vector(3 downto 0);
begin
  process
    variable n : natural := 3;
    variable x : bit_vector(n downto 0);
    alias ax : bit_vector(1 to 4) is x;
  begin
    report "mark_ends " & to_string(mark_ends(x"10")) & " " & to_string(mark_ends(x"00"));
    report "s_alias " & to_string(nibble'(s_alias'high => '1', others => '0')) & " s " & to_string(s_alias);
    ax := (ax'high => '1', others => '0');
    report "x " & to_string(x) & " ax " & to_string(ax);
    wait;
  end process;
end;
