-- Composite in ports associated with expressions: static values (a bit-string literal, an aggregate, a
-- constant), an open port with a default, expressions that a port process evaluates again whenever a signal
-- they read changes (a concatenation, a negation), and a conversion of a signal by a function call.
entity pass is
  port (v : in bit_vector(7 downto 0) := x"3C"; q : out bit_vector(7 downto 0));
end entity;

architecture rtl of pass is
begin
  q <= v;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  constant MASK : bit_vector(7 downto 0) := "10000001";
  signal hi, lo : bit_vector(3 downto 0) := "0000";
  signal word : bit_vector(7 downto 0) := x"0F";
  type words is array (1 to 7) of bit_vector(7 downto 0);
  signal q : words;

  function reversed(b : bit_vector) return bit_vector is
    variable r : bit_vector(b'reverse_range);
  begin
    for i in b'range loop
      r(i) := b(i);
    end loop;
    return r;
  end function;
begin
  s1 : entity work.pass port map (v => x"A5", q => q(1));
  s2 : entity work.pass port map (v => (7 => '1', others => '0'), q => q(2));
  s3 : entity work.pass port map (v => MASK, q => q(3));
  s4 : entity work.pass port map (v => open, q => q(4));
  s5 : entity work.pass port map (v => hi & lo, q => q(5));
  s6 : entity work.pass port map (v => not word, q => q(6));
  s7 : entity work.pass port map (v => reversed(word), q => q(7));

  process
  begin
    for step in 1 to 3 loop
      wait for 1 ns;
      report "literal " & to_string(q(1)) & ", aggregate " & to_string(q(2)) & ", constant " & to_string(q(3))
        & ", default " & to_string(q(4)) & ", concatenation " & to_string(q(5)) & ", negation "
        & to_string(q(6)) & ", call " & to_string(q(7));
      case step is
        when 1 => hi <= "1010";
        when 2 => word <= x"C1";
        when others => null;
      end case;
    end loop;
    wait;
  end process;
end architecture;
