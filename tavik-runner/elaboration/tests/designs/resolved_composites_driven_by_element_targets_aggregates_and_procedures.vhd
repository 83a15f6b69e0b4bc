-- Processes drive signals resolved as a whole through element targets that together cover them, an
-- aggregate target, and a procedure's signal parameter; every one of them is a whole source.
entity tb is end;
architecture a of tb is
  type rec is record
    a : bit;
    n : integer;
  end record;
  type rec_arr is array (natural range <>) of rec;
  function rsum (s : rec_arr) return rec is
    variable r : rec := ('0', 0);
  begin
    for i in s'range loop
      r.a := r.a or s(i).a; r.n := r.n + s(i).n;
    end loop;
    return r;
  end;
  subtype rrec is rsum rec;
  type rrec_arr is array (0 to 2) of rrec;
  signal arr : rrec_arr := (others => ('0', 0));
  signal whole : rrec := ('0', 0);
  type word is array (3 downto 0) of bit;
  type word_vector is array (natural range <>) of word;
  function all_or (d : word_vector) return word is
    variable r : word := (others => '0');
  begin
    for i in d'range loop r := r or d(i); end loop;
    return r;
  end;
  signal w : all_or word := "0000";
  procedure put (signal s : out rec; v : integer) is
  begin
    s <= ('1', v);
  end;
begin
  p1 : process begin
    arr(0) <= ('1', 1);
    arr(2).a <= '1'; arr(2).n <= 5;
    put(whole, 3);
    (w(3), w(2), w(1), w(0)) <= word'("1000");
    wait;
  end process;
  p2 : process begin
    arr(0) <= ('0', 10);
    arr(1) <= ('1', 20);
    whole <= ('0', 4);
    w <= "0001";
    wait;
  end process;
  p3 : put(arr(1), 100);
  process begin
    wait for 1 ns;
    for i in arr'range loop report bit'image(arr(i).a) & integer'image(arr(i).n); end loop;
    report bit'image(whole.a) & integer'image(whole.n) & " " & to_string(w);
    wait;
  end process;
end;
