entity tb is end;
architecture a of tb is
  type iv is array (natural range <>) of integer;
  type store is protected
    procedure put(v : iv);
    procedure get(v : out iv);
    impure function all_of return iv;
    impure function size return natural;
    procedure take(n : out natural; first : out integer; rest : inout iv);
  end protected;
  type store is protected body
    type ivp is access iv;
    variable d : ivp := new iv'(1 to 0 => 0);
    procedure put(v : iv) is
      variable old : ivp := d;
    begin d := new iv'(old.all & v); deallocate(old); end;
    procedure get(v : out iv) is
    begin for i in v'range loop v(i) := d(d'left + (i - v'left) mod d'length); end loop; end;
    impure function all_of return iv is begin return d.all; end;
    impure function size return natural is begin return d'length; end;
    procedure take(n : out natural; first : out integer; rest : inout iv) is
    begin n := d'length; first := d(d'left); rest := d(d'left + 1 to d'left + rest'length); end;
  end protected body;
  shared variable st : store;
  function str(v : iv) return string is
  begin if v'length = 0 then return "."; end if;
    return integer'image(v(v'left)) & " " & str(v(v'left + 1 to v'right)); end;
begin
  process
    variable x : iv(0 to 4);
    variable n : natural;
    variable f : integer;
    variable r : iv(5 to 6);
  begin
    st.put((3, 1, 4)); st.put(v => (1 to 2 => 7)); st.put((0 => 9));
    report integer'image(st.size) & ": " & str(st.all_of);
    st.get(x); report str(x);
    st.get(v => x(1 to 2)); report str(x);
    st.take(rest => r, first => f, n => n); report integer'image(n) & " " & integer'image(f) & " " & str(r);
    report str(st.all_of(2 to 3));
    wait;
  end process;
end;
