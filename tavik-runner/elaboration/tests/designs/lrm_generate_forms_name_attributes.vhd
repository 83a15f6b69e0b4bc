entity leaf is
  generic (id : natural);
  port (o : out natural);
end entity leaf;

architecture rtl of leaf is
begin
  o <= id * 10;
  show : process
  begin
    report "leaf " & integer'image(id) & " " & leaf'simple_name & " " & o'path_name;
    report "inst " & show'instance_name;
    wait;
  end process;
end architecture rtl;

entity tb is
  generic (mode : natural := 2);
end entity tb;

architecture sim of tb is
  type nat_vec is array (natural range <>) of natural;
  signal outs : nat_vec(0 to 2);
  signal picked : natural;
  constant kind : string := "fast";
begin
  chain : for i in 0 to 2 generate
    signal local : natural;
  begin
    u : entity work.leaf generic map (id => i) port map (o => local);
    outs(i) <= local + 1;
  end generate chain;

  choose : if first : mode = 0 generate
    picked <= 100;
  elsif second : mode = 1 generate
    picked <= 200;
  elsif third : mode = 2 generate
    constant k : natural := 300;
  begin
    picked <= k;
    named : process
    begin
      report "alt " & k'path_name & " " & named'path_name;
      wait;
    end process;
  end third;
  else other : generate
    picked <= 400;
  end generate choose;

  by_kind : case kind generate
    when slow : "slow" =>
      p : process
      begin
        report "slow branch";
        wait;
      end process;
    when quick : "fast" =>
      p : process
      begin
        report "fast branch " & p'path_name;
        wait;
      end process;
    when others =>
  end generate by_kind;

  never : if mode > 10 generate
    assert false report "not elaborated";
  end generate;

  check : process
    procedure local_proc is
    begin
      report "proc " & local_proc'simple_name & " " & local_proc'path_name;
    end procedure;
  begin
    wait for 1 ns;
    assert outs = (1, 11, 21) report "generate outputs";
    assert picked = 300;
    report "sig " & outs'simple_name & " " & outs'path_name & " " & outs'instance_name;
    report "ent " & tb'simple_name & " " & tb'path_name & " " & sim'simple_name & " " & check'path_name;
    local_proc;
    report "done";
    wait;
  end process;
end architecture sim;
