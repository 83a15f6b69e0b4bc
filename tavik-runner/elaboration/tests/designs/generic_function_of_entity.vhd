-- An entity with a generic type and a generic function given by instances.
entity reducer is
  generic (type t; init : t; function combine(a, b : t) return t; function show(x : t) return string);
  port (x : in t; start : in bit);
end;
architecture a of reducer is
begin
  process
    variable acc : t := init;
  begin
    wait until start = '1';
    for k in 1 to 3 loop
      acc := combine(acc, x);
    end loop;
    report show(acc);
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is
  function max(a, b : integer) return integer is begin if a > b then return a; end if; return b; end function;
  function show_int(x : integer) return string is begin return integer'image(x); end function;
  function show_bits(x : bit_vector) return string is begin return to_string(x); end function;
  signal go : bit := '0';
  signal n : integer := 7;
  signal v : bit_vector(3 downto 0) := "0101";
begin
  u1 : entity work.reducer generic map (t => integer, init => 1, combine => "+", show => show_int)
    port map (x => n, start => go);
  u2 : entity work.reducer generic map (t => integer, init => 0, combine => max, show => show_int)
    port map (x => n, start => go);
  u3 : entity work.reducer generic map (t => bit_vector(3 downto 0), init => "1000", combine => "xor",
                                        show => show_bits)
    port map (x => v, start => go);
  go <= '1' after 1 ns;
end;
