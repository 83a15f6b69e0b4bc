library ieee;
use ieee.numeric_bit.all;

-- An ALU on bit vectors with numeric_bit arithmetic and N, Z, C, V flags.
entity bit_alu is
  generic (W : positive := 8);
  port (a, b : in bit_vector(W - 1 downto 0); op : in bit_vector(2 downto 0);
        y : out bit_vector(W - 1 downto 0); n, z, c, v : out bit);
end entity;

architecture rtl of bit_alu is
begin
  process (a, b, op)
    variable r : unsigned(W downto 0);
    variable sa, sb : signed(W - 1 downto 0);
    variable res : bit_vector(W - 1 downto 0);
    variable prod : unsigned(2 * W - 1 downto 0);
  begin
    sa := signed(a);
    sb := signed(b);
    c <= '0';
    v <= '0';
    case op is
      when "000" =>
        r := resize(unsigned(a), W + 1) + unsigned(b);
        res := bit_vector(r(W - 1 downto 0));
        c <= r(W);
        v <= (a(W - 1) xnor b(W - 1)) and (a(W - 1) xor res(W - 1));
      when "001" =>
        r := resize(unsigned(a), W + 1) - unsigned(b);
        res := bit_vector(r(W - 1 downto 0));
        c <= r(W);  -- borrow
        v <= (a(W - 1) xor b(W - 1)) and (a(W - 1) xor res(W - 1));
      when "010" =>
        prod := unsigned(a) * unsigned(b);
        res := bit_vector(prod(W - 1 downto 0));
        c <= '1' when prod(2 * W - 1 downto W) /= 0 else '0';
      when "011" =>
        if unsigned(b) = 0 then
          res := (others => '1');
          v <= '1';
        else
          res := bit_vector(unsigned(a) / unsigned(b));
        end if;
      when "100" =>
        res := bit_vector(shift_right(sa, to_integer(unsigned(b(2 downto 0)))));
      when "101" =>
        res := bit_vector(rotate_left(unsigned(a), to_integer(unsigned(b(2 downto 0)))));
      when "110" =>
        res := bit_vector(-sa);
        v <= '1' when sa = to_signed(-2 ** (W - 1), W) else '0';
      when "111" =>
        if sa < sb then
          res := a;
        else
          res := b;
        end if;
    end case;
    y <= res;
    n <= res(W - 1);
    z <= '1' when unsigned(res) = 0 else '0';
  end process;
end architecture;

library ieee;
use ieee.numeric_bit.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b, y : bit_vector(7 downto 0);
  signal op : bit_vector(2 downto 0);
  signal n, z, c, v : bit;
begin
  dut : entity work.bit_alu port map (a, b, op, y, n, z, c, v);

  process
    type case_t is record
      op : bit_vector(2 downto 0);
      a, b : integer;
    end record;
    type case_list is array (natural range <>) of case_t;
    constant CASES : case_list := (
      ("000", 100, 27), ("000", 127, 1), ("000", 255, 1), ("001", 5, 9), ("001", -128, 1),
      ("010", 15, 17), ("010", 3, 7), ("011", 200, 7), ("011", 9, 0), ("100", -64, 3),
      ("101", 16#81#, 1), ("110", -128, 0), ("110", 77, 0), ("111", -3, 2), ("111", 5, -6));
    impure function flags return string is
    begin
      return "NZCV=" & to_string(n) & to_string(z) & to_string(c) & to_string(v);
    end function;
    variable va, vb : bit_vector(7 downto 0);
  begin
    for i in CASES'range loop
      op <= CASES(i).op;
      if CASES(i).a < 0 then
        va := bit_vector(to_signed(CASES(i).a, 8));
      else
        va := bit_vector(to_unsigned(CASES(i).a, 8));
      end if;
      if CASES(i).b < 0 then
        vb := bit_vector(to_signed(CASES(i).b, 8));
      else
        vb := bit_vector(to_unsigned(CASES(i).b, 8));
      end if;
      a <= va;
      b <= vb;
      wait for 1 ns;
      report "op " & to_string(CASES(i).op) & " " & to_hstring(a) & ", " & to_hstring(b) & " = "
        & to_hstring(y) & " (" & integer'image(to_integer(unsigned(y))) & "/"
        & integer'image(to_integer(signed(y))) & ") " & flags;
    end loop;
    -- numeric_bit edge functions
    report "rising edge function on a bit clock works: " & boolean'image(not rising_edge(n));
    report "resize of signed 1000 to 6: " & to_string(resize(signed'("1000"), 6))
      & ", to_unsigned(300, 8): " & to_string(to_unsigned(300 mod 256, 8))
      & ", 13 mod -4: " & to_string(to_signed(13, 5) mod to_signed(-4, 5))
      & ", -13 rem 4: " & to_string(to_signed(-13, 5) rem to_signed(4, 5));
    wait;
  end process;
end architecture;
