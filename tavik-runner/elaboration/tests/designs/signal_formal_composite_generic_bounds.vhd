-- Signal formals of subprograms whose subtypes take their bounds from a generic: a record with an array
-- field, an array of arrays and an array of records, driven and read through the formal.
entity worker is
  generic (w : positive; n : positive);
end entity;
architecture a of worker is
  type rec_t is record
    data : bit_vector(w - 1 downto 0);
    valid : bit;
  end record;
  type words_t is array (0 to n - 1) of bit_vector(w - 1 downto 0);
  type recs_t is array (1 to n) of rec_t;
  signal r : rec_t;
  signal m : words_t;
  signal q : recs_t;
  procedure fill (signal x : out rec_t; v : bit_vector) is
  begin
    x.data <= v;
    x.valid <= '1';
  end procedure;
  procedure show (signal x : in rec_t) is
  begin
    report "rec " & to_string(x.data) & " " & bit'image(x.valid) & " left " & integer'image(x.data'left);
  end procedure;
  procedure set_words (signal x : inout words_t) is
  begin
    for i in x'range loop
      x(i) <= (others => '0');
      x(i)(i mod w) <= '1';
    end loop;
  end procedure;
  procedure show_words (signal x : in words_t) is
  begin
    for i in x'range loop
      report "word " & integer'image(i) & " " & to_string(x(i));
    end loop;
  end procedure;
  procedure mark (signal x : out recs_t) is
  begin
    for i in x'range loop
      x(i).data <= (others => '1');
      x(i).valid <= '1';
    end loop;
  end procedure;
begin
  process
  begin
    fill(r, (w - 1 downto 1 => '0') & '1');
    set_words(m);
    mark(q);
    wait for 1 ns;
    show(r);
    show_words(m);
    report "recs " & to_string(q(n).data) & " " & bit'image(q(1).valid);
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
begin
  u3 : entity work.worker generic map (w => 3, n => 2);
  u5 : entity work.worker generic map (w => 5, n => 3);
end architecture;
